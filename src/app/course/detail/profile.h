#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::course::detail {

/// A summary row of a teacher or an organisation: picture, name, stars with the score, and the start of the
/// introduction; a tap opens the page behind it.
class Profile : public UIComponent {
    KELO_CLASS

public:
    Profile();

    /// Shown when the record has no picture, or it does not load.
    const QString& defaultImage() const { return defaultImage_; }
    void setDefaultImage(const QString& path) { defaultImage_ = path; }

    double height() const override;

    void refresh() override;

private:
    QString defaultImage_;
};

}  // namespace yumo::course::detail

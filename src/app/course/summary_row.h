#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::course {

/// A row that sums up a teacher or an organisation and opens its page: the picture at the left, the arrow at
/// the right and a line along the bottom, with the texts that each kind of row draws in between. It lights up
/// under the finger.
class SummaryRow : public UIComponent {
    KELO_CLASS

public:
    /// Shown when the record has no picture, or it does not load.
    const QString& defaultImage() const { return defaultImage_; }
    void setDefaultImage(const QString& path) { defaultImage_ = path; }

    double height() const override;

    void refresh() override;

protected:
    /// `rowHeight` before scaling; `clipPicture` cuts the picture to its square instead of fitting it in.
    SummaryRow(double rowHeight, bool clipPicture);

    /// Draws the texts, which start at `textX`.
    virtual void addTexts(double textX) = 0;

private:
    double rowHeight_;
    bool clipPicture_;
    QString defaultImage_;
};

}  // namespace yumo::course

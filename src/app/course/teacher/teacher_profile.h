#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::course::teacher {

/// One row of "宝贝老师": portrait, name with stars, organisation and the course in a pill.
class TeacherProfile : public UIComponent {
    KELO_CLASS

public:
    TeacherProfile();

    const QString& defaultImage() const { return defaultImage_; }
    void setDefaultImage(const QString& path) { defaultImage_ = path; }

    double height() const override;

    void refresh() override;

private:
    QString defaultImage_;
};

}  // namespace yumo::course::teacher

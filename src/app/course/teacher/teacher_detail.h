#pragma once

#include "app/app_types.h"
#include "app/course/course_views.h"
#include "framework/component/v_group.h"

namespace yumo::course::teacher {

/// A teacher's page: the profile with an introduction that unfolds, and the ratings with their histogram.
class TeacherDetail : public VGroup {
    KELO_CLASS

public:
    TeacherDetail();

    /// Run with the organisation pill; without one the pill does nothing.
    const Handler& deptClick() const { return deptClick_; }
    void setDeptClick(const Handler& handler) { deptClick_ = handler; }

    void refresh() override;
    void createProfile();
    void expend(Label& toggle) { introduction_.expend(toggle); }
    void createStarLevel();

private:
    void addFacts(UIComponent& box, double x, double y);

    Handler deptClick_;
    Introduction introduction_;
};

}  // namespace yumo::course::teacher

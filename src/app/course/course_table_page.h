#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"

namespace yumo::course {

/// The page "课程表": the baby's classes week by week. Its top bar's teacher picture opens the teachers.
class CourseTablePage : public Page {
    KELO_CLASS

public:
    CourseTablePage();

    void refresh() override;
    void viewTeachers();
};

}  // namespace yumo::course

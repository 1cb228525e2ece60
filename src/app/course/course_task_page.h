#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"

namespace yumo::course {

/// The page "作业": all the baby's homework by month and day. The title bar stands at once; the list
/// follows when the server has answered.
class CourseTaskPage : public Page {
    KELO_CLASS

public:
    CourseTaskPage();

    void refresh() override;

private:
    bool requested_ = false;
};

}  // namespace yumo::course

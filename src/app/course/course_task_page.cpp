/*
 * Refreshes the page without waiting for data, asks for the homework on the first refresh, and
 * puts the filled list in when the answer comes.
 */
#include "app/course/course_task_page.h"

#include "app/course/course_service.h"
#include "app/course/task/course_task.h"
#include "framework/reflect/describe.h"

namespace yumo::course {

const ClassInfo& CourseTaskPage::staticClass() {
    static const ClassInfo info = Describe<CourseTaskPage, Page>("kelo.yumo.course.CourseTaskPage");
    return info;
}

CourseTaskPage::CourseTaskPage() {
    setTitle("作业");
}

void CourseTaskPage::refresh() {
    Page::refresh();
    if (requested_) return;
    // Set before the request goes out and never reset, so one page asks at most once, even if
    // refreshed while it waits.
    requested_ = true;
    Ref<task::CourseTask> list = create<task::CourseTask>();
    CourseService::getCourseTasks(guard(this, [this, list](const Value& months) {
        list->setTaskList(months);
        setPageMiddle(*list);
        Page::refresh();
    }));
}

}  // namespace yumo::course

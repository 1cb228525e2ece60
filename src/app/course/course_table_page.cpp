/*
 * Puts a course table under a title bar whose right-hand click opens the teachers, building the
 * table on the first refresh and reusing it afterwards.
 */
#include "app/course/course_table_page.h"

#include "app/course/table/course_table.h"
#include "app/course/teacher/teachers.h"
#include "framework/component/page_top.h"
#include "framework/reflect/describe.h"
#include "framework/system/application.h"

namespace yumo::course {

const ClassInfo& CourseTablePage::staticClass() {
    static const ClassInfo info = Describe<CourseTablePage, Page>("kelo.yumo.course.CourseTablePage");
    return info;
}

CourseTablePage::CourseTablePage() {
    setTitle("课程表");
    auto& top = create<PageTop>();
    top.setMoreImage("images/course/teacher.png");
    top.setClickRight([this] { viewTeachers(); });
    setPageTop(top);
}

void CourseTablePage::refresh() {
    // The table must be in place before Page::refresh, so that this same pass takes it in; the
    // check keeps later refreshes from replacing it.
    if (!pageMiddleUI()) setPageMiddle(create<table::CourseTable>());
    Page::refresh();
}

void CourseTablePage::viewTeachers() {
    if (Ref<Application> stack = application()) stack->addPage(create<teacher::Teachers>());
}

}  // namespace yumo::course

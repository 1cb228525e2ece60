/*
 * Stacks the week bar, the day headers and the class grid for the week around one date. That date
 * is the shared state: an arrow moves it by a week, and createUIS then replaces all three parts.
 */
#include "app/course/table/course_table.h"

#include "app/course/course_rules.h"
#include "app/course/table/all_course.h"
#include "app/course/table/top.h"
#include "app/course/table/week_ui.h"
#include "app/tool.h"
#include "framework/reflect/describe.h"
#include "framework/system/kelo_system.h"

namespace yumo::course::table {

const ClassInfo& CourseTable::staticClass() {
    static const ClassInfo info = Describe<CourseTable, VGroup>("kelo.yumo.course.table.CourseTable");
    return info;
}

CourseTable::CourseTable() {
    setVerticalScrollEnabled(true);
}

void CourseTable::refresh() {
    VGroup::refresh();
    // Only the first refresh takes the server's date and builds the parts; later ones keep the
    // week the user has moved to.
    if (currentDate_.isValid()) return;
    currentDate_ = KeloSystem::serverDate();
    createUIS();
}

void CourseTable::createUIS() {
    clearChildren();
    const int year = currentDate_.date().year();
    const int week = Tool::getYearWeek(currentDate_);
    auto& top = create<Top>(year, week);
    top.setWidth(width());
    top.setArrowClick([this](const UIComponent& arrow) { arrowClick(arrow); });
    attach(top);
    auto& headers = create<WeekUI>(currentDate_);
    headers.setArgs({prop::width = width(), prop::left = scaled(kHourWidth)});
    attach(headers);
    // The grid takes its hour column from the headers' left inset, so that inset must be set first
    // for the columns to line up.
    auto& grid = create<AllCourse>(headers.left(), year, week);
    grid.setWidth(width());
    attach(grid);
}

void CourseTable::arrowClick(const UIComponent& arrow) {
    // Top stores the direction in the arrow's value field; anything but "right" goes back a week.
    const double step = arrow.valueField() == "right" ? kWeekMs : -kWeekMs;
    currentDate_ = currentDate_.addMSecs(static_cast<qint64>(step));
    createUIS();
}

}  // namespace yumo::course::table

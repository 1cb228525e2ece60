/*
 * Shows a month's title above one block for each of its days, and stands between the list and the
 * days: the click handler passes down through it, and so do updated rows. Days appear in the order
 * in which `ymds` holds them; nothing is sorted here.
 */
#include "app/course/task/course_task_item_of_month.h"

#include "app/course/course_rules.h"
#include "app/course/task/course_task_item_of_day.h"
#include "app/tool.h"
#include "framework/reflect/describe.h"

namespace yumo::course::task {
namespace {

constexpr double kTitleHeight = 60;

}  // namespace

const ClassInfo& CourseTaskItemOfMonth::staticClass() {
    static const ClassInfo info =
        Describe<CourseTaskItemOfMonth, VGroup>("kelo.yumo.course.task.CourseTaskItemOfMonth");
    return info;
}

void CourseTaskItemOfMonth::refresh() {
    VGroup::refresh();
    // A block that has its children keeps them, so a repeated refresh does not add the days twice.
    if (numChildren() > 0) return;
    Tool::createLabel(monthTitle(ym_), width(), scaled(kTitleHeight), 0, 0,
                      {prop::bold = true, prop::fontSize = Theme::fontSize_big, prop::leftMargin = 0}, this);
    for (const Value& day : ymds_.items()) {
        auto& block = create<CourseTaskItemOfDay>();
        block.setWidth(width());
        block.setYmd(day["ymd"].toString());
        block.setTasks(day["children"]);
        // Each day takes the handler while it is built; one set on the month afterwards does not
        // reach days that exist.
        block.setCardClick(cardClick_);
        attach(block);
    }
    toRealHealHeight();
}

void CourseTaskItemOfMonth::refreshTasks(const Value& row) {
    for (CourseTaskItemOfDay* block : childrenOf<CourseTaskItemOfDay>()) block->refreshTasks(row);
}

}  // namespace yumo::course::task

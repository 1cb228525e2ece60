/*
 * Stacks a day's date and its cards, and paints the day's part of the timeline in the margin to
 * their left. The children are built once; later changes reach the cards through `refreshTasks`,
 * which redraws them in place. Date, rows and click handler must be set before the refresh that
 * builds the cards.
 */
#include "app/course/task/course_task_item_of_day.h"

#include "app/course/task/course_task.h"
#include "app/course/task/course_task_item.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/reflect/describe.h"

namespace yumo::course::task {
namespace {

constexpr double kLineInset = 50;
constexpr double kTitleHeight = 50;
constexpr double kDot = 8;
constexpr double kGap = 16;

}  // namespace

const ClassInfo& CourseTaskItemOfDay::staticClass() {
    static const ClassInfo info =
        Describe<CourseTaskItemOfDay, VGroup>("kelo.yumo.course.task.CourseTaskItemOfDay");
    return info;
}

CourseTaskItemOfDay::CourseTaskItemOfDay() {
    // The left inset of 50 units is the room in which `_drawSkin` paints the line and the dot.
    setArgs({prop::left = scaled(kLineInset), prop::gap = scaled(kGap), prop::bottom = scaled(kGap)});
}

void CourseTaskItemOfDay::refresh() {
    VGroup::refresh();
    if (numChildren() > 0) return;
    Tool::createLabel(ymd_, displayAreaWidth(), scaled(kTitleHeight), 0, 0,
                      {prop::fontColor = palette::secondaryText, prop::leftMargin = 0}, this);
    const Value baby = user::UserService::currentBaby();
    for (const Value& row : tasks_.items()) {
        // The baby's portrait and name are written into the row before the card gets it. The card
        // draws neither; they travel with its record to whatever a tap opens.
        row.set("baby_portrait", user::UserService::currentBabyPortrait());
        row.set("bname", baby["bname"]);
        auto& card = create<CourseTaskItem>();
        card.setArgs({prop::width = displayAreaWidth(), prop::data = row, prop::click = cardClick_});
        attach(card);
    }
    // Comes after the last card is attached, since `height()` is also the length of the line that
    // `_drawSkin` draws.
    toRealHealHeight();
}

void CourseTaskItemOfDay::refreshTasks(const Value& row) {
    redrawCards(childrenOf<CourseTaskItem>(), row);
}

void CourseTaskItemOfDay::_drawSkin(const SkinColors& colors) {
    VGroup::_drawSkin(colors);
    // The line runs down the middle of the margin, at 25 of 50 units. The dot is centred 25 units
    // down, level with the middle of the date, and is drawn second so that it covers the line.
    const double x = scaled(kLineInset) / 2;
    const double dotY = scaled(kTitleHeight) / 2;
    graphics()
        .setStroke({scaled(2), palette::outline})
        .drawLine({x, 0}, {x, height()})
        .clearStroke()
        .setFill({palette::accent})
        .drawCircle({x, dotY}, scaled(kDot))
        .clearFill();
}

}  // namespace yumo::course::task

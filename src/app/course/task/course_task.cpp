/*
 * Builds the timeline's month blocks from the stored months and sends updated homework rows down
 * through months and days to the cards. Taps come back the other way, through one handler that
 * `refresh` gives to each month. Blocks are built only while the list has no children, so months
 * set later do not replace blocks that are still there.
 */
#include "app/course/task/course_task.h"

#include "app/course/task/course_task_item.h"
#include "app/course/task/course_task_item_of_month.h"
#include "app/task/grow_task.h"
#include "app/task/task_texts.h"
#include "framework/reflect/describe.h"

namespace yumo::course::task {
namespace {

constexpr double kInset = 20;

// Each new list takes this place in its constructor, which lets the static `updateTask` find the
// list without being handed it.
Weak<CourseTask> live;

}  // namespace

const ClassInfo& CourseTask::staticClass() {
    static const ClassInfo info = Describe<CourseTask, VGroup>("kelo.yumo.course.task.CourseTask");
    return info;
}

CourseTask::CourseTask() {
    live = this;
    setArgs({prop::verticalScrollEnabled = true, prop::backgroundColor = Theme::systemBackgroundColor,
             prop::backgroundAlpha = 1, prop::left = scaled(kInset), prop::right = scaled(kInset),
             prop::top = scaled(kInset), prop::bottom = scaled(kInset), prop::gap = scaled(kInset)});
}

CourseTask* CourseTask::current() {
    return live.isAlive() ? live.get() : nullptr;
}

void CourseTask::updateTask(const Value& row) {
    if (CourseTask* list = current()) list->refreshTasks(row);
}

void CourseTask::refresh() {
    VGroup::refresh();
    if (numChildren() > 0) return;
    for (const Value& month : taskList_.items()) {
        auto& block = create<CourseTaskItemOfMonth>();
        block.setWidth(displayAreaWidth());
        block.setYm(month["ym"].toString());
        block.setYmds(month["children"]);
        block.setCardClick([this](CourseTaskItem& card) { clickTask(card); });
        attach(block);
    }
}

void CourseTask::destory() {
    // A newer list may already have taken the place; the check keeps the old one's end from
    // clearing it.
    if (live.get() == this) live = nullptr;
    taskList_ = nullptr;
    VGroup::destory();
}

void CourseTask::refreshTasks(const Value& row) {
    for (CourseTaskItemOfMonth* block : childrenOf<CourseTaskItemOfMonth>()) block->refreshTasks(row);
}

void CourseTask::clickTask(CourseTaskItem& card) {
    // Both entries go into the card's record before the call, because `GrowTask` receives nothing
    // but the card.
    card.data().set(yumo::task::key::parent, Value(*this));
    card.data().set("type", 3);
    yumo::task::GrowTask::clickTask(card);
}

void redrawCards(const std::vector<CourseTaskItem*>& cards, const Value& row) {
    for (CourseTaskItem* card : cards) {
        // There is no stop at the first match: several cards may show the same homework, and each
        // is redrawn.
        if (!card->data()["id"].looselyEquals(row["id"])) continue;
        // The row becomes the card's whole record, so it must carry every field the card draws,
        // not just the changed ones.
        card->setData(row);
        card->refresh();
    }
}

}  // namespace yumo::course::task

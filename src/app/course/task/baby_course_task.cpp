/*
 * Shows the homework rows of one course as cards and lets code elsewhere update them without
 * holding the list. The constructor registers the list in a file-wide weak reference, which
 * updateTask uses to find it; destory withdraws it.
 */
#include "app/course/task/baby_course_task.h"

#include "app/course/task/course_task.h"
#include "app/course/task/course_task_item.h"
#include "app/task/grow_task.h"
#include "app/user/user_service.h"
#include "framework/reflect/describe.h"

namespace yumo::course::task {
namespace {

constexpr double kInset = 20;

// Being weak, it does not keep the list alive; the list constructed last takes the place.
Weak<BabyCourseTask> live;

}  // namespace

const ClassInfo& BabyCourseTask::staticClass() {
    static const ClassInfo info = Describe<BabyCourseTask, VGroup>("kelo.yumo.course.task.BabyCourseTask");
    return info;
}

BabyCourseTask::BabyCourseTask() {
    live = this;
    setArgs({prop::verticalScrollEnabled = true, prop::backgroundColor = Theme::systemBackgroundColor,
             prop::backgroundAlpha = 1, prop::left = scaled(kInset), prop::right = scaled(kInset),
             prop::top = scaled(kInset), prop::bottom = scaled(kInset), prop::gap = scaled(kInset)});
}

BabyCourseTask* BabyCourseTask::current() {
    return live.isAlive() ? live.get() : nullptr;
}

void BabyCourseTask::updateTask(const Value& row) {
    // Does nothing when no list is alive.
    if (BabyCourseTask* list = current()) list->refreshTasks(row);
}

void BabyCourseTask::refresh() {
    VGroup::refresh();
    // Cards are built once; with an empty task list there are none, so the next refresh tries
    // again.
    if (numChildren() > 0) return;
    const Value baby = user::UserService::currentBaby();
    for (const Value& row : tasks_.items()) {
        // The baby, teacher and organisation are the same for the whole course, so they are
        // written into each row before it becomes a card's data.
        row.set("bname", baby["bname"]);
        row.set("author_name", teacherName_);
        row.set("organization_name", organizationName_);
        auto& card = create<CourseTaskItem>();
        card.setArgs({prop::width = displayAreaWidth(), prop::data = row,
                      prop::click = [this](CourseTaskItem& tapped) { clickTask(tapped); }});
        attach(card);
    }
}

void BabyCourseTask::destory() {
    // A newer list may have registered itself in the meantime, and its entry must survive the end
    // of this one.
    if (live.get() == this) live = nullptr;
    tasks_ = nullptr;
    VGroup::destory();
}

void BabyCourseTask::refreshTasks(const Value& row) {
    redrawCards(childrenOf<CourseTaskItem>(), row);
}

void BabyCourseTask::clickTask(CourseTaskItem& card) {
    // Has to be in the record before the shared click handling receives the card.
    card.data().set("type", 3);
    yumo::task::GrowTask::clickTask(card);
}

}  // namespace yumo::course::task

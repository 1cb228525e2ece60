#pragma once

#include "app/app_types.h"
#include "framework/component/v_group.h"

namespace kelo {
class Label;
}

namespace yumo::task {

class TaskItem;

/// The home tab's block of the current baby's running tasks, as large cards above the link to the task list.
/// It does not scroll itself: the home tab scrolls it and hands on its pulls.
///
/// Its static operations are the entry to the task page for every list of tasks, and the hooks through which
/// the execution steps and the record detail refresh its cards.
class GrowTask : public VGroup {
    KELO_CLASS

public:
    GrowTask();

    /// The live block, or null.
    static GrowTask* current();
    /// After an execution: a first one adds a card on top, unless the task shows already; the record's cards
    /// show it anew.
    static void updateTask(const Value& task);
    /// One more comment on the records of that task instance.
    static void refreshCommentNum(int babyTaskId);
    /// Opens the task page for the card's record, noting the card's parent as the record's opener unless it
    /// has one.
    static void clickTask(UIComponent& card);

    /// The first load.
    void refresh() override;
    void destory() override;
    /// The home tab's pull down and pull up.
    void refreshTask();
    void reloadTask();
    /// Names the current baby in the title again, after it was renamed.
    void refreshTitle();

    /// The tasks shown, in order.
    const ArrayList& totalTasks() const { return totalTasks_; }
    bool loading() const { return loading_; }

private:
    void _refreshTask();
    void createTaskItem(const Value& task, bool toFirst = false);
    std::vector<TaskItem*> cardsOf(const Value& task) const;
    void openTaskList();

    ArrayList totalTasks_;
    Ref<Label> title_;
    Ref<Label> link_;
    bool loading_ = false;
};

}  // namespace yumo::task

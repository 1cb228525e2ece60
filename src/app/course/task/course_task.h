#pragma once

#include "app/app_types.h"
#include "framework/component/v_group.h"

namespace yumo::course::task {

class CourseTaskItem;

/// The homework timeline of the page "作业": one block a month, latest first, of one block a day.
class CourseTask : public VGroup {
    KELO_CLASS

public:
    /// Becomes the live list.
    CourseTask();

    /// The live list, or null.
    static CourseTask* current();
    /// After an execution: the live list's cards of that homework show the row anew.
    static void updateTask(const Value& row);

    /// The months of `getCourseTasks`, or null.
    const Value& taskList() const { return taskList_; }
    void setTaskList(const Value& months) { taskList_ = months; }

    void refresh() override;
    void destory() override;
    void refreshTasks(const Value& row);

    /// A tap on one of its cards.
    void clickTask(CourseTaskItem& card);

private:
    Value taskList_;
};

/// Redraws every card among `cards` whose homework is the row's, with the row.
void redrawCards(const std::vector<CourseTaskItem*>& cards, const Value& row);

}  // namespace yumo::course::task

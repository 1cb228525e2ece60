#pragma once

#include "app/app_types.h"
#include "framework/component/v_group.h"

namespace kelo {
class Form;
}

namespace yumo::course::finishedcoursedetail {

class TaskForm;

/// The body of "宝贝表现": the top line, the tasks of the class, and the baby's results in the selected one
/// with what was recorded for it.
class FinishedCourseDetail : public VGroup {
    KELO_CLASS

public:
    FinishedCourseDetail();

    /// [the class's facts, its tasks], as the server sent them.
    const Value& dataProvider() const { return dataProvider_; }
    void setDataProvider(const Value& reply) { dataProvider_ = reply; }

    void refresh() override;
    void viewTaskResult(const TaskForm& row);
    void createTaskResult(const Value& task);
    void viewDetail(UIComponent& area);

private:
    void addTasks(const Value& tasks);

    Value dataProvider_;
    Ref<Form> taskForm_, resultForm_;
};

}  // namespace yumo::course::finishedcoursedetail

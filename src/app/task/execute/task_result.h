#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"
#include "framework/component/radio_button_group.h"

namespace kelo {
class Image;
class Label;
class RadioButtonGroup;
class VGroup;
}  // namespace kelo

namespace yumo::task::execute {

/// The overlay of the reward for an execution just recorded. A tap on it, or the back key, ends the
/// execution.
class TaskSurprise : public UIComponent {
public:
    void refresh() override;
    void layout();
    bool sizeChange(double width, double height) override;

    /// What the count line says of the record after the execution.
    static QString countText(const Value& task);

private:
    Ref<Label> growthValueLab_;
    Ref<Image> img_;
    Ref<Label> executeNumLab_;
};

/// Step 3 of recording an execution: the evaluation, the call that records it, and the reward.
class TaskResult : public Page {
public:
    TaskResult(const Value& task, const Value& saveData);

    Value saveData;

    void refresh() override;
    /// Both buttons: "完成本次" records this execution, "提前结束任务" asks first and ends the task.
    void exeTask(const QString& button);
    /// Checks the choice, fills in the values and sends them.
    void _exeTask(bool advanced, const QString& endDate);

    RadioButtonGroup& resultRg() const { return *resultRg_; }

private:
    void build();
    void recorded(const Value& reply, bool advanced, const QString& endDate);
    void showReward();
    void fetchMemoryEntry(const Value& reply);

    void layoutMiddle();

    Ref<RadioButtonGroup> resultRg_;
    Ref<VGroup> standards_;
    Weak<UIComponent> middle_;
};

/// The end of an execution, once its reward has been seen: the record's opener is refreshed and shown.
void finishExecution(const Value& task, Application* stack);

}  // namespace yumo::task::execute

#pragma once

#include "app/app_types.h"
#include "framework/component/image.h"
#include "framework/component/ui_component.h"

namespace kelo {
class Label;
}

namespace yumo::task {

class ProgressBar;

/// The card of one task, its `data`: the picture, the name and the age, and either the home block's count,
/// percentage, bar and comments, or the task list's mark of taking part.
class TaskItem : public UIComponent {
public:
    TaskItem();

    bool displayExecuteNum() const { return displayExecuteNum_; }
    void setDisplayExecuteNum(bool on) { displayExecuteNum_ = on; }

    /// Builds the card anew from its record.
    void refresh() override;
    /// One more comment on the task's records.
    void refreshCommentNum();

    /// "33%" for one of three; "0%" for none or no cycle.
    static QString percentText(const Value& task);
    static double percent(const Value& task);

private:
    double addStageLine();
    void addProgress(double top);
    void addJoining(double top);

    bool displayExecuteNum_ = true;
    Ref<Label> commentNum_;
    Ref<Image> commentIcon_;
};

}  // namespace yumo::task

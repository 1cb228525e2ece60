#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"

namespace yumo::task::details {

/// The page of a task: its guidance before the first execution, "任务状态" after it.
class TaskDetail : public Page {
    KELO_CLASS

public:
    /// Opened by class path, with the record given as `data` afterwards.
    TaskDetail() = default;
    explicit TaskDetail(const Value& task);

    /// The execution that the status shows first; -1 for the last.
    int currentIndex = -1;
    /// Shows the guidance without the play button.
    bool onlyViewDetail = false;

    void refresh() override;

private:
    void openGuidance();
    bool built_ = false;
};

}  // namespace yumo::task::details

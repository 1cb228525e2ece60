/*
 * Decides on the first refresh whether a task page shows the guidance or the status of its
 * executions, and keeps to that choice. Data, currentIndex and onlyViewDetail therefore have to be
 * set before then, as later refreshes go straight to the base class. From the status, a bottom
 * button opens the guidance as a further page.
 */
#include "app/task/details/task_detail.h"

#include "app/task/details/task_detail_middle.h"
#include "app/task/record/task_do_middle.h"
#include "app/tool.h"
#include "framework/reflect/describe.h"
#include "framework/system/application.h"

namespace yumo::task::details {

const ClassInfo& TaskDetail::staticClass() {
    static const ClassInfo info = Describe<TaskDetail, Page>("kelo.yumo.task.details.TaskDetail")
                                      .field("currentIndex", &TaskDetail::currentIndex)
                                      .field("onlyViewDetail", &TaskDetail::onlyViewDetail);
    return info;
}

TaskDetail::TaskDetail(const Value& task) {
    setData(task);
}

void TaskDetail::refresh() {
    if (!built_) {
        built_ = true;
        // A missing count shows the status, as only 0 means never played.
        const bool neverPlayed =
            data().has("executeNum") && data()["executeNum"].toInt() == 0 && !data()["executeNum"].isNull();
        // A count of 0 leads to the guidance; a count of 3, a null or a missing one leads to the
        // status, unless onlyViewDetail is set.
        if (onlyViewDetail || neverPlayed) {
            setPageTop(nullptr);
            auto& middle = create<TaskDetailMiddle>();
            middle.needExecuteButton = !onlyViewDetail;
            middle.setData(data());
            setPageMiddle(middle);
        } else {
            setTitle("任务状态");
            auto& middle = create<record::TaskDoMiddle>();
            middle.currentIndex = currentIndex;
            middle.setData(data());
            setPageMiddle(middle);
            setPageBottom(Tool::createPageButtom_Button("任务指导", [this] { openGuidance(); }));
        }
    }
    Page::refresh();
}

void TaskDetail::openGuidance() {
    auto& guidance = create<TaskDetailMiddle>();
    // Opened from the status, the guidance has neither the play button nor the tabs, so it never
    // requests the partners' entries.
    guidance.needExecuteButton = false;
    guidance.needExecuteDetail = false;
    guidance.setData(data());
    if (Ref<Application> stack = application()) stack->addPage(guidance);
}

}  // namespace yumo::task::details

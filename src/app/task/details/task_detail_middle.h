#pragma once

#include "app/app_types.h"
#include "app/task/record/task_execute_detail.h"
#include "framework/component/v_group.h"

namespace yumo::rteditor {
class RTEditorViewer;
}

namespace yumo::task::details {

class Menu;

/// The guidance of a task: its banner, the play button, the tabs "任务说明" and "完成情况", and the reward.
/// It is a page's middle part, or a page of its own.
class TaskDetailMiddle : public VGroup {
public:
    static constexpr const char* guidanceTab = "任务说明";
    static constexpr const char* partnersTab = "完成情况";

    TaskDetailMiddle();

    bool needExecuteButton = true;
    bool needExecuteDetail = true;

    void refresh() override;
    void destory() override;
    /// Opens the feed of the task's executions, once some baby has joined it.
    void viewDetail();

    const QString& selectedTab() const { return selectedTab_; }
    record::TaskExecuteDetail* partnerStrip() const { return partners_.get(); }

private:
    void addBackControl();
    void addPlayButton();
    void addRewardLine();
    void switchTab(const QString& label);
    void placeBlock(UIComponent& block);
    void takeOutBlock(UIComponent* block);
    void showPartners(const Value& reply);

    /// Both are kept while they are out of the body.
    Ref<rteditor::RTEditorViewer> guidance_;
    Ref<record::TaskExecuteDetail> partners_;
    Ref<Menu> menu_;
    QString selectedTab_ = guidanceTab;
};

}  // namespace yumo::task::details

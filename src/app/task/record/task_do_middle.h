#pragma once

#include "app/app_types.h"
#include "app/comment/comment.h"
#include "app/task/record/behavior_item.h"
#include "app/task/record/task_execute_detail.h"
#include "framework/component/v_group.h"

namespace yumo::task::record {

/// The status of a task that the baby has played: the growth value, the streak and what is left, the record
/// button, the card of one execution, the partners and the comments on the baby's executions.
class TaskDoMiddle : public VGroup {
public:
    TaskDoMiddle();

    /// The execution on the card; -1 for the last.
    int currentIndex = -1;

    void refresh() override;
    void destory() override;
    /// Opens the feed of the task's executions.
    void viewDetail();
    /// Puts a comment just written first in the list of comments, once that list is there.
    void refreshComment(const Value& comment);

    TaskExecuteDetail* partnerStrip() const { return partners_.get(); }
    BehaviorItem* card() const { return card_.get(); }
    comment::Comment* comments() const { return comments_.get(); }

private:
    void addGrowthRow();
    void addCounterRow();
    void addRecordButton(UIComponent& row, double x);
    void step(const QString& direction);
    void showHistogram(const Trait& trait);
    void firstPartners(const Value& reply);
    void pulled();
    void updatePartners(const Value& reply);
    void removePartners();
    void loadComments();

    ArrayList diarys_;
    Ref<BehaviorItem> card_;
    Ref<TaskExecuteDetail> partners_;
    Ref<UIComponent> partnersGap_;
    Ref<comment::Comment> comments_;
    bool built_ = false;
};

}  // namespace yumo::task::record

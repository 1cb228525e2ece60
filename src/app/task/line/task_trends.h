#pragma once

#include "app/app_types.h"
#include "framework/component/v_group.h"

namespace kelo {
class Icon;
class Label;
}  // namespace kelo

namespace yumo::task::line {

/// The card of one record in the feed: portrait, name and age, date, text, thumbnails, praise and comments.
class TaskTrendItem : public UIComponent {
public:
    TaskTrendItem();

    /// The tap handler of each thumbnail.
    Handler imgClick;

    void refresh() override;
    /// Writes a new count into the record and shows it.
    void refreshCommentAndPraiseNum(int diaryId, const QString& field, int value);

private:
    double addText(double y);
    double addThumbnails(double y);

    Ref<Icon> praiseIcon_;
    Ref<Label> commentNumLabel_;
};

/// What every family recorded for one execution number of a task: the current baby's records on top, a
/// header to step through the numbers, pulls to reload and to page on.
class TaskTrends : public VGroup {
public:
    TaskTrends();

    /// Pushes the page "任务动态" with a feed at that execution number.
    static void open(UIComponent& opener, int currentSid, int taskId, int maxSid);

    int currentSid = 0;
    int maxSid = 0;
    int task_id = 0;

    void refresh() override;
    /// The header's arrows, "pre" and "next".
    void more(const QString& direction);
    /// The detail page's hook after a praise or a comment.
    void refreshCommentAndPraiseNum(int diaryId, const QString& field, int value);

    std::vector<TaskTrendItem*> cards() const { return childrenOf<TaskTrendItem>(); }

private:
    void addHeader();
    void createDiarys(const Value& diaries);
    void createItem(const Value& diary);
    void viewDetail(TaskTrendItem& card, PointerEvent& event);
    void pulled();
    void reloadFirstPage();
    void loadOlder();
    bool isShown(const Value& diary) const;

    Ref<Label> sidLab_;
    bool built_ = false;
};

}  // namespace yumo::task::line

#pragma once

#include "app/app_types.h"
#include "app/event/event.h"
#include "app/head/head_v_group.h"
#include "framework/component/page.h"

namespace kelo {
class Group;
}

namespace yumo::head {

/// The page of the tab "动态": the public feed under "全部", the events under "活动".
class Head : public Page {
public:
    Head();

    /// The feed page, while it lives.
    static Head* current();
    /// After a praise or a comment on the record page: the cards of that diary show the new count.
    static void refreshCommentAndPraiseNum(int diary_id, const QString& field, int num);

    void refresh() override;
    void destory() override;
    /// Shows the feed for "全部" and the events for "活动".
    void changePage(UIComponent& bar, const QString& segment);
    HeadVGroup* feed() const { return feed_.get(); }
    event::Event* events() const { return events_.get(); }

private:
    void showView(UIComponent& view, bool firstTime);

    Ref<Group> group_;
    Ref<HeadVGroup> feed_;
    /// Kept while the feed shows, so that it outlives neither this page nor a logout.
    Ref<event::Event> events_;
};

}  // namespace yumo::head

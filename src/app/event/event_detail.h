#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"

namespace kelo {
class Label;
class VGroup;
}  // namespace kelo

namespace yumo::rteditor {
class RTEditorViewer;
}

namespace yumo::event {

class EventDetailItem;
class EventMenu;

/// The page "活动详情" of one event, its `data`: the header with the join button, a line that unfolds the
/// description, and the babies signed up.
class EventDetail : public Page {
    KELO_CLASS

public:
    /// The opener may also set the event as `data` before it pushes the page.
    explicit EventDetail(const Value& event = {});

    /// The details page built last, while it lives.
    static EventDetail* current();
    /// After a sign-up: every live details page that shows this very record redraws its button, count and
    /// participants. Without a record, the page built last does.
    static void updateJoinNum(const Value& event = {});

    void refresh() override;
    void destory() override;
    /// Folds or unfolds the description under the line.
    void operate(UIComponent& line);
    void refreshJoinNum();

private:
    Ref<VGroup> column_;
    Ref<EventDetailItem> header_;
    Ref<Label> unfoldLine_;
    Ref<EventMenu> participants_;
    Ref<rteditor::RTEditorViewer> viewer_;
};

}  // namespace yumo::event

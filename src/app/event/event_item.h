#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace kelo {
class Label;
class VGroup;
}  // namespace kelo

namespace yumo::event {

/// The card of one event, its `data`: the release date, and below it a box with what, when, for whom and
/// where.
class EventItem : public UIComponent {
public:
    EventItem();

    void refresh() override;
    void refreshJoinNum(const Value& event);

private:
    double addDateChip();
    void addTitle(VGroup& box);
    void addTimeRow(VGroup& box);
    void addCover(VGroup& box);
    void addIntroduction(VGroup& box);
    void addPlace(VGroup& box);

    Ref<Label> joinCount_;
};

}  // namespace yumo::event

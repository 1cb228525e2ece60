#pragma once

#include "app/app_types.h"
#include "framework/component/v_group.h"

namespace yumo::task::details {
class Menu;
}

namespace yumo::event {

/// The babies signed up for an event, three to a row, under the header "报名成员（n）".
class EventMenu : public VGroup {
public:
    EventMenu();

    const Value& joinBabys() const { return joinBabys_; }
    void setJoinBabys(const Value& babies) { joinBabys_ = babies; }

    void refresh() override;

private:
    Value joinBabys_;
    Ref<task::details::Menu> header_;
};

}  // namespace yumo::event

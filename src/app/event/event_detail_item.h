#pragma once

#include "app/app_types.h"
#include "framework/component/label.h"
#include "framework/component/ui_component.h"

namespace yumo::event {

/// The head of an event's details: title, picture with the deadline, place, ages, tag and join button on
/// it, the number signed up, and the introduction.
class EventDetailItem : public UIComponent {
public:
    EventDetailItem();

    void refresh() override;
    /// Opens the sign-up page for the event.
    void signup();
    /// Shows the label and the count that a sign-up has written into the record.
    void refreshJoinNum();
    Label* joinButton() const { return button_.get(); }

private:
    double addTitle();
    double addPicture(double top);
    void addOverlay(double top, double height);
    void showCount();
    void styleButton();

    Ref<Label> button_;
    Ref<Label> count_;
};

}  // namespace yumo::event

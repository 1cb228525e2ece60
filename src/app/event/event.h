#pragma once

#include "app/paged_list.h"

namespace yumo::event {

/// The list of events, the latest release first.
class Event : public PagedList {
public:
    Event();

    /// The list built last, while it lives.
    static Event* current();
    /// After a sign-up: shows the record's `joinNum` on its card, if there is a list.
    static void updateJoinNum(const Value& event);

    /// The records shown, in order.
    ArrayList dataProvider() const;
    void refresh() override;
    /// Asks for the newest events, as the first load and a pull-down do.
    void refreshEvents(const ResultHandler& result, const Function& unreachable = {});
    void refreshJoinNum(const Value& event);

protected:
    void requestFirstPage(const ResultHandler& result, const Function& unreachable) override;
    void requestNextPage(const ResultHandler& result) override;
    void showFirstPage(const Value& events) override;
    void showNextPage(const Value& events) override;

private:
    void createEventItem(const Value& event);
    void viewDetail(const UIComponent& card);
};

}  // namespace yumo::event

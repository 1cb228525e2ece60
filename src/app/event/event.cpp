/*
 * Fills a paged list with event cards and opens the details of a tapped one. The first page is
 * requested without a starting point and replaces the cards; further pages start from the release
 * time of the last card and are appended. A weak pointer to the newest list lets other code update
 * the number of participants without holding the list.
 */
#include "app/event/event.h"

#include "app/event/event_detail.h"
#include "app/event/event_item.h"
#include "app/event/event_service.h"
#include "app/event/event_texts.h"
#include "framework/system/application.h"

namespace yumo::event {
namespace {

constexpr double kSideInset = 20;
constexpr double kTopInset = 40;
constexpr double kCardGap = 30;

// Weak, so it doesn't keep a closed list alive; `current` then gives null.
Weak<Event> latest;

}  // namespace

Event::Event() {
    latest = this;
    setArgs({prop::left = scaled(kSideInset), prop::right = scaled(kSideInset), prop::top = scaled(kTopInset),
             prop::gap = scaled(kCardGap), prop::backgroundColor = Theme::systemBackgroundColor,
             prop::backgroundAlpha = 1});
}

Event* Event::current() {
    return latest.isAlive() ? latest.get() : nullptr;
}

void Event::updateJoinNum(const Value& event) {
    if (Event* list = current()) list->refreshJoinNum(event);
}

ArrayList Event::dataProvider() const {
    return recordsOf<EventItem>();
}

void Event::refresh() {
    PagedList::refresh();
    load();
}

void Event::refreshJoinNum(const Value& event) {
    for (EventItem* card : childrenOf<EventItem>()) {
        if (!card->data()["event_id"].looselyEquals(event["event_id"])) continue;
        // The record is updated along with the card, so that details opened later start from the
        // new number. The loop runs on after a match and reaches every card with that id.
        card->data().set("joinNum", event["joinNum"]);
        card->refreshJoinNum(event);
    }
}

void Event::refreshEvents(const ResultHandler& result, const Function& unreachable) {
    EventService::queryMyEvent({}, result, unreachable);
}

void Event::requestFirstPage(const ResultHandler& result, const Function& unreachable) {
    refreshEvents(result, unreachable);
}

void Event::requestNextPage(const ResultHandler& result) {
    // The release time of the last card marks where the next page begins, so the cards must stay
    // in the order received.
    EventService::queryMyEvent(lastRecordOf<EventItem>()["releaseTime"].toString(), result);
}

void Event::showFirstPage(const Value& events) {
    clearItems();
    showNextPage(events);
}

void Event::showNextPage(const Value& events) {
    for (const Value& event : events.items()) createEventItem(event);
}

void Event::createEventItem(const Value& event) {
    build<EventItem>({prop::width = displayAreaWidth(), prop::data = event,
                      prop::click = [this](const UIComponent& card) { viewDetail(card); }});
}

void Event::viewDetail(const UIComponent& card) {
    // Runs before the page is created, which is then built from the same record.
    updateButtonLab(card.data());
    if (const Ref<Application> stack = application()) stack->addPage(create<EventDetail>(card.data()));
}

}  // namespace yumo::event

#include "framework/component/event_slots.h"

#include <algorithm>

namespace kelo {

void EventSlots::addOrRemoveEvent(EventType type, const Handler& handler, Slot slot) {
    auto entry = std::ranges::find(events_, type, &SlotPair::type);
    if (entry == events_.end()) {
        if (!handler) return;
        entry = events_.insert(entry, {.type = type});
    }
    if (slot == Slot::Begin) {
        entry->begin = handler;
    } else {
        entry->current = entry->copy = handler;
    }
}

Handler EventSlots::getEvent(EventType type, Slot slot) const {
    const SlotPair* entry = find(type);
    if (!entry) return {};
    return slot == Slot::Begin ? entry->begin : entry->current;
}

bool EventSlots::listensTo(EventType type) const {
    const SlotPair* entry = find(type);
    return entry && (entry->begin || entry->current);
}

void EventSlots::clearAllEvent() {
    for (SlotPair& entry : events_) entry.begin = entry.current = nullptr;
}

const EventSlots::SlotPair* EventSlots::find(EventType type) const {
    const auto entry = std::ranges::find(events_, type, &SlotPair::type);
    return entry == events_.end() ? nullptr : &*entry;
}

Handler EventSlots::touchHandler(EventType type) const {
    const SlotPair* entry = find(type);
    return entry ? entry->copy : Handler();
}

}  // namespace kelo

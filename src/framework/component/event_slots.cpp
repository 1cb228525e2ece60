#include "framework/component/event_slots.h"

#include <algorithm>

namespace kelo {
namespace {

bool isTouch(EventType type) {
    switch (type) {
        case EventType::TouchBegin:
        case EventType::TouchMove:
        case EventType::TouchEnd:
        case EventType::TouchOver:
        case EventType::TouchOut:
        case EventType::TouchTap: return true;
        default: return false;
    }
}

/// Makes room for one more entry, and no more: a component listens for a few types, and keeps them.
template <class Entry>
void roomForOne(std::vector<Entry>& table) {
    if (table.size() == table.capacity()) table.reserve(table.size() + 1);
}

}  // namespace

void EventSlots::addOrRemoveEvent(EventType type, const Handler& handler, Slot slot) {
    if (slot == Slot::Current && isTouch(type)) {
        auto copy = std::ranges::find(touchCopies_, type, &TouchCopy::type);
        if (copy == touchCopies_.end()) {
            roomForOne(touchCopies_);
            copy = touchCopies_.insert(touchCopies_.end(), {.type = type});
        }
        copy->handler = handler;
    }
    SlotPair* entry = find(type);
    if (!entry) {
        if (!handler) return;
        roomForOne(events_);
        entry = &events_.emplace_back(SlotPair{.type = type});
    }
    (slot == Slot::Begin ? entry->begin : entry->current) = handler;
    if (!handler || !entry->listening) eventChange(type);
}

Handler EventSlots::getEvent(EventType type, Slot slot) const {
    const SlotPair* entry = find(type);
    if (!entry) return {};
    return slot == Slot::Begin ? entry->begin : entry->current;
}

void EventSlots::eventChange(EventType type) {
    SlotPair* entry = find(type);
    if (!entry) return;
    if (entry->begin || entry->current) {
        entry->listening = true;
    } else {
        std::erase_if(events_, [type](const SlotPair& pair) { return pair.type == type; });
    }
}

bool EventSlots::listensTo(EventType type) const {
    const SlotPair* entry = find(type);
    return entry && entry->listening;
}

void EventSlots::clearAllEvent() {
    events_.clear();
}

EventSlots::SlotPair* EventSlots::find(EventType type) {
    const auto entry = std::ranges::find(events_, type, &SlotPair::type);
    return entry == events_.end() ? nullptr : &*entry;
}

const EventSlots::SlotPair* EventSlots::find(EventType type) const {
    return const_cast<EventSlots*>(this)->find(type);
}

Handler EventSlots::touchHandler(EventType type) const {
    const auto copy = std::ranges::find(touchCopies_, type, &TouchCopy::type);
    return copy == touchCopies_.end() ? Handler() : copy->handler;
}

}  // namespace kelo

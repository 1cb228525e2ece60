/*
 * Keeps a component's handlers in a small table with at most one entry for each pair of type and
 * slot. Setters go through `addOrRemoveEvent`, which replaces, adds or drops an entry, and the
 * lookups for running events see only entries that are listening. A teardown mutes the user's
 * touch handlers instead of dropping them, so `touchHandler` looks past that flag.
 */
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
    const auto entry = find(type, slot);
    if (entry != events_.end()) {
        entry->handler = handler;
        // Setting a touch property again after a teardown makes it run again.
        entry->listening = true;
    } else if (handler) {
        roomForOne(events_);
        events_.push_back({.type = type, .slot = slot, .handler = handler});
    }
    // An empty handler written over an entry above is removed here.
    eventChange(type);
}

void EventSlots::eventChange(EventType type) {
    // The type is listened for while one of its slots holds a handler; a slot that holds none has no entry.
    std::erase_if(events_, [type](const SlotEntry& entry) { return entry.type == type && !entry.handler; });
}

Handler EventSlots::getEvent(EventType type, Slot slot) const {
    const SlotEntry* entry = findListening(type, slot);
    return entry ? entry->handler : Handler();
}

bool EventSlots::listensTo(EventType type) const {
    return findListening(type, Slot::Begin) || findListening(type, Slot::Current);
}

void EventSlots::clearAllEvent() {
    // Of a tap handler in each slot and a mouse handler, only the tap handler in `Current`
    // survives. `touchTap` still answers it, but `listensTo` is now false for taps.
    std::erase_if(events_,
                  [](const SlotEntry& entry) { return entry.slot != Slot::Current || !isTouch(entry.type); });
    for (SlotEntry& entry : events_) entry.listening = false;
}

std::vector<EventSlots::SlotEntry>::iterator EventSlots::find(EventType type, Slot slot) {
    return std::ranges::find_if(
        events_, [type, slot](const SlotEntry& entry) { return entry.type == type && entry.slot == slot; });
}

const EventSlots::SlotEntry* EventSlots::findListening(EventType type, Slot slot) const {
    // The cast lets both kinds of lookup share `find`, which changes nothing. The pointer answered
    // holds only until the table changes.
    const auto entry = const_cast<EventSlots*>(this)->find(type, slot);
    return entry != events_.end() && entry->listening ? &*entry : nullptr;
}

Handler EventSlots::touchHandler(EventType type) const {
    const auto entry = const_cast<EventSlots*>(this)->find(type, Slot::Current);
    return entry == events_.end() ? Handler() : entry->handler;
}

}  // namespace kelo

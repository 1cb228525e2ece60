#pragma once

#include <cstdint>
#include <vector>

#include "framework/component/handler.h"
#include "platform/input/events.h"

namespace kelo {

using platform::EventType;

/// A component's event table: up to two handlers for each type of event, one for each slot, and the public
/// properties that set one. Each handler is run with (component, event).
class EventSlots {
public:
    Handler releaseOutside() const { return getEvent(EventType::ReleaseOutside); }
    void setReleaseOutside(const Handler& handler) { addOrRemoveEvent(EventType::ReleaseOutside, handler); }
    Handler mouseDown() const { return getEvent(EventType::MouseDown); }
    void setMouseDown(const Handler& handler) { addOrRemoveEvent(EventType::MouseDown, handler); }
    Handler mouseMove() const { return getEvent(EventType::MouseMove); }
    void setMouseMove(const Handler& handler) { addOrRemoveEvent(EventType::MouseMove, handler); }
    Handler mouseOut() const { return getEvent(EventType::MouseOut); }
    void setMouseOut(const Handler& handler) { addOrRemoveEvent(EventType::MouseOut, handler); }
    Handler mouseOver() const { return getEvent(EventType::MouseOver); }
    void setMouseOver(const Handler& handler) { addOrRemoveEvent(EventType::MouseOver, handler); }
    Handler mouseUp() const { return getEvent(EventType::MouseUp); }
    void setMouseUp(const Handler& handler) { addOrRemoveEvent(EventType::MouseUp, handler); }
    Handler mouseWheel() const { return getEvent(EventType::MouseWheel); }
    void setMouseWheel(const Handler& handler) { addOrRemoveEvent(EventType::MouseWheel, handler); }
    Handler rightClick() const { return getEvent(EventType::RightClick); }
    void setRightClick(const Handler& handler) { addOrRemoveEvent(EventType::RightClick, handler); }
    Handler focusIn() const { return getEvent(EventType::FocusIn); }
    void setFocusIn(const Handler& handler) { addOrRemoveEvent(EventType::FocusIn, handler); }
    Handler focusOut() const { return getEvent(EventType::FocusOut); }
    void setFocusOut(const Handler& handler) { addOrRemoveEvent(EventType::FocusOut, handler); }
    Handler touchBegin() const { return touchHandler(EventType::TouchBegin); }
    void setTouchBegin(const Handler& handler) { addOrRemoveEvent(EventType::TouchBegin, handler); }
    Handler touchMove() const { return touchHandler(EventType::TouchMove); }
    void setTouchMove(const Handler& handler) { addOrRemoveEvent(EventType::TouchMove, handler); }
    Handler touchEnd() const { return touchHandler(EventType::TouchEnd); }
    void setTouchEnd(const Handler& handler) { addOrRemoveEvent(EventType::TouchEnd, handler); }
    Handler touchOver() const { return touchHandler(EventType::TouchOver); }
    void setTouchOver(const Handler& handler) { addOrRemoveEvent(EventType::TouchOver, handler); }
    Handler touchOut() const { return touchHandler(EventType::TouchOut); }
    void setTouchOut(const Handler& handler) { addOrRemoveEvent(EventType::TouchOut, handler); }
    Handler touchTap() const { return touchHandler(EventType::TouchTap); }
    void setTouchTap(const Handler& handler) { addOrRemoveEvent(EventType::TouchTap, handler); }
    Handler keyDown() const { return getEvent(EventType::KeyDown); }
    void setKeyDown(const Handler& handler) { addOrRemoveEvent(EventType::KeyDown, handler); }
    Handler keyUp() const { return getEvent(EventType::KeyUp); }
    void setKeyUp(const Handler& handler) { addOrRemoveEvent(EventType::KeyUp, handler); }

protected:
    enum class Slot : std::uint8_t {
        Begin,    ///< the class's own behaviour, run first
        Current,  ///< what the component's user has set
    };

    /// An empty handler clears the slot. The component listens for the type while one of its slots is set.
    void addOrRemoveEvent(EventType type, const Handler& handler, Slot slot = Slot::Current);
    Handler getEvent(EventType type, Slot slot = Slot::Current) const;
    /// Forgets the slots of the type that hold no handler, so that it is listened for only while one does.
    void eventChange(EventType type);
    /// Whether events of the type reach `eventHander`.
    bool listensTo(EventType type) const;
    /// Keeps only what the touch properties answer.
    void clearAllEvent();

private:
    /// One slot that is set; a slot that is not set has no entry.
    struct SlotEntry {
        EventType type;
        Slot slot;
        /// False for the handler of a touch property after a teardown: the property still answers it, but it
        /// no longer runs.
        bool listening = true;
        Handler handler;
    };

    std::vector<SlotEntry>::iterator find(EventType type, Slot slot);
    const SlotEntry* findListening(EventType type, Slot slot) const;
    Handler touchHandler(EventType type) const;

    std::vector<SlotEntry> events_;
};

}  // namespace kelo

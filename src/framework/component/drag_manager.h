#pragma once

#include "framework/component/ui_component.h"

namespace kelo {

/// Keeps the one running drag of a component, and is the topmost layer, on which a component without a
/// parent is shown while it is dragged. Drag scrolling does not go through here.
class DragManager : public UIComponent {
public:
    enum DragState { NO_DRAG, MOUSE_DRAGING, TOUCH_DRAGING };

    /// Throws when there is one already.
    DragManager();

    static DragState dragState();
    static UIComponent* currentDragTarget();
    /// Until when, on the device clock, events are ignored after a drag that really moved; else 0.
    static double dragEndTime();
    static bool isPausing();

    /// Each of these stops the event when it acts. A drag follows only the family of events that began it.
    static void startDrag(UIComponent* target, PointerEvent& event);
    static void draging(PointerEvent& event);
    static void stopDrag(PointerEvent& event);

private:
    using DropHandler = const Handler& (UIComponent::*)() const;

    /// The nearest component at or above the node that has the handler, short of the root; else null.
    static UIComponent* searchDragTarget(Node* node, DropHandler handler);
    /// Runs that component's handler.
    static void offerTo(Node* node, DropHandler handler, PointerEvent& event);
    static void finishDrag(PointerEvent& event);
    /// For a release that a handler kept from every drag hook.
    static void finishAbandonedDrag();
};

}  // namespace kelo

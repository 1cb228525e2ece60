/*
 * Runs a drag from `startDrag` through `draging` to `stopDrag`, with the drag's state in one
 * record of the app that all the static functions share. The platform's finger moves the component
 * and knows what lies below it, while this code runs the handlers of the dragged component and of
 * the drop target. Every drag that ends here goes through `finishDrag`, whether by a stop, a new
 * drag or a release that no hook saw.
 */
#include "framework/component/drag_manager.h"

#include <cmath>

#include "framework/app_state.h"
#include "framework/system/kelo_system.h"
#include "platform/device/host.h"
#include "platform/display/stage.h"

namespace kelo {
namespace {

constexpr double kLargestStillMove = 2;
constexpr double kPauseMs = 100;

struct Drag {
    // Weak, as the dragged component may be destroyed before the drag ends.
    Weak<DragManager> layer;
    Weak<UIComponent> target;
    DragManager::DragState state = DragManager::NO_DRAG;
    /// Where, on the stage, the event that started the drag was.
    QPointF dragStartPoint;
    double endTime = 0;
};

Drag& drag() {
    return appState<Drag>();
}

platform::Finger& finger() {
    return platform::Stage::current().finger();
}

DragManager::DragState stateFor(const PointerEvent& event) {
    return event.isTouch() ? DragManager::TOUCH_DRAGING : DragManager::MOUSE_DRAGING;
}

}  // namespace

UIComponent* DragManager::searchDragTarget(Node* node, DropHandler handler) {
    // A null node gives null at once, and nodes that are no components are passed over on the way
    // up.
    for (; node && node != &KeloSystem::current(); node = node->parent()) {
        auto* component = dynamic_cast<UIComponent*>(node);
        if (component && (component->*handler)()) return component;
    }
    return nullptr;
}

void DragManager::offerTo(Node* node, DropHandler handler, PointerEvent& event) {
    if (UIComponent* component = searchDragTarget(node, handler)) {
        component->executeEvent((component->*handler)(), event);
    }
}

void DragManager::finishDrag(PointerEvent& event) {
    // Read before the finger stops its drag, while it still has a drop target to tell.
    Node* below = finger().dropTarget();
    finger().stopDrag();
    // Set before the handlers run: they find `NO_DRAG`, though `currentDragTarget` still answers
    // their component.
    drag().state = DragManager::NO_DRAG;
    if (UIComponent* target = drag().target.get(); drag().target.isAlive()) {
        if (target->dropEnabled()) offerTo(below, &UIComponent::dragDrop, event);
        target->executeEvent(target->dragEnd(), event);
        // Only a component that still lies on the drag layer is taken off; one that a drop handler
        // has moved to another parent stays there.
        if (target->parent() == drag().layer.get()) drag().layer->removeChild(*target);
    }
    // Without this, `startDrag` would take the next drag of the same component for the running one
    // and return.
    drag().target = nullptr;

    const QPointF moved = event.stagePosition() - drag().dragStartPoint;
    // A move from (100, 100) to (102, 100) still counts as standing still, and one to (103, 100)
    // starts the pause.
    const bool hasMoved = std::abs(moved.x()) > kLargestStillMove || std::abs(moved.y()) > kLargestStillMove;
    drag().endTime = hasMoved ? platform::nowMs() + kPauseMs : 0;
}

void DragManager::finishAbandonedDrag() {
    // A hook has already finished the drag, which is the usual case.
    if (drag().state == DragManager::NO_DRAG) return;
    PointerEvent release(EventType::ReleaseOutside, platform::Stage::current(), finger().position(), 0);
    // Goes past the check in `stopDrag`, so mouse and touch drags end here alike.
    finishDrag(release);
}

DragManager::DragManager() {
    if (drag().layer) throw Error("DragManager不可重复初始化");
    drag().layer = this;
    setBackground(false);
    setBorder(false);
}

DragManager::DragState DragManager::dragState() {
    return drag().state;
}

UIComponent* DragManager::currentDragTarget() {
    return drag().target.get();
}

double DragManager::dragEndTime() {
    return drag().endTime;
}

bool DragManager::isPausing() {
    return drag().state == NO_DRAG && drag().endTime > 0 && platform::nowMs() <= drag().endTime;
}

void DragManager::startDrag(UIComponent* target, PointerEvent& event) {
    if (!target || target == currentDragTarget()) return;
    event.stopPropagation();
    // The old drag has to end before the record is overwritten, because `finishDrag` works on the
    // target stored there.
    if (drag().state != NO_DRAG) finishDrag(event);
    if (!target->parent()) drag().layer->addChild(*target);

    drag().target = target;
    drag().dragStartPoint = event.stagePosition();
    drag().state = stateFor(event);
    finger().startDrag(*target, target->dragBounds());
    finger().afterRelease(finishAbandonedDrag);
    target->executeEvent(target->dragStart(), event);
}

void DragManager::draging(PointerEvent& event) {
    // A mouse event during a touch drag is left alone, and with no drag running neither family
    // matches.
    if (drag().state != stateFor(event) || !drag().target.isAlive()) return;
    event.stopPropagation();
    UIComponent& target = *drag().target;
    target.executeEvent(target.draging(), event);
    if (target.dropEnabled()) offerTo(finger().dropTarget(), &UIComponent::dragOver, event);
}

void DragManager::stopDrag(PointerEvent& event) {
    // The target is not checked, so the record is cleared even when the component is gone.
    if (drag().state != stateFor(event)) return;
    event.stopPropagation();
    finishDrag(event);
}

}  // namespace kelo

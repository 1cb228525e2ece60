/*
 * Turns positions into pointer events on whatever node lies under them. A press, move or release
 * stores the position, shifts a dragged node, hit-tests again and sends a touch event followed by
 * its mouse counterpart. Two weak references carry state between steps: the node that was pressed,
 * which decides between a tap and a release outside, and the node last touched, which decides when
 * over and out are sent.
 */
#include "platform/input/finger.h"

#include <algorithm>

#include "platform/display/layer.h"
#include "platform/input/event_path.h"

namespace platform {
namespace {

// The lower bound is applied last, so it wins when bounds have a negative width or height: with
// left 0 and right -5, x becomes 0. std::clamp would be undefined there.
QPointF clampedTo(QPointF point, const QRectF& bounds) {
    return {std::max(bounds.left(), std::min(point.x(), bounds.right())),
            std::max(bounds.top(), std::min(point.y(), bounds.bottom()))};
}

QPointF inParent(const Node& node, QPointF stagePosition) {
    return node.parent() ? node.parent()->globalToLocal(stagePosition) : stagePosition;
}

}  // namespace

void Finger::press(QPointF position) {
    // A second press first ends the one under way at its last position, so the pressed node still
    // gets its end events.
    if (down_) release(position_);
    runTurn([&] {
        position_ = position;
        down_ = true;
        ++touchId_;
        const EventPath path = follow();
        pressed_ = path.target();
        send(path, {EventType::TouchBegin, EventType::MouseDown});
    });
}

void Finger::move(QPointF position) {
    if (!down_ || position == position_) return;
    runTurn([&] {
        position_ = position;
        moveDraggedNode();
        send(follow(), {EventType::TouchMove, EventType::MouseMove});
    });
}

void Finger::release(QPointF position) {
    if (!down_) return;
    runTurn([&] {
        position_ = position;
        // The dragged node moves before the hit test, which therefore sees it in its new place.
        moveDraggedNode();
        const EventPath path = follow();
        lift(path, pressed_.get() == &path.target());
    });
}

void Finger::cancel() {
    if (!down_) return;
    runTurn([&] {
        // Touch-out goes to the touched node first; the end events then go to the stage alone, and
        // the pressed node gets ReleaseOutside.
        leave();
        lift(EventPath(stage_), false);
    });
}

void Finger::lift(const EventPath& path, bool taps) {
    // Cleared before anything is sent, so a handler that calls release or cancel returns at once
    // instead of lifting twice.
    down_ = false;
    send(path, {EventType::TouchEnd, EventType::MouseUp});
    if (taps) {
        send(path, {EventType::TouchTap, EventType::Click});
    } else if (pressed_) {
        send(EventPath(*pressed_), {EventType::ReleaseOutside});
    }
    leave();
    // The list is emptied before it runs, so a callback registered by one of these waits for the
    // next lift.
    for (const auto& callback : std::exchange(afterRelease_, {})) runTurn(callback);
}

void Finger::rightClick(QPointF position) {
    if (down_) return;
    position_ = position;
    runTurn([&] { send(EventPath(nodeUnderFinger()), {EventType::RightClick}); });
}

void Finger::wheel(QPointF position, int steps) {
    if (down_) return;
    position_ = position;
    runTurn([&] {
        const EventPath path(nodeUnderFinger());
        PointerEvent event(EventType::MouseWheel, path.target(), position_, touchId_, steps);
        path.dispatch(event);
    });
}

void Finger::afterRelease(std::function<void()> callback) {
    afterRelease_.push_back(std::move(callback));
}

void Finger::startDrag(Node& node, std::optional<QRectF> bounds) {
    // The offset is taken in the parent's coordinates. A node at (100, 50) with the finger at
    // (110, 70) gets (-10, -20); moving the finger to (150, 90) puts the node at (140, 70).
    drag_ = {node, node.position() - inParent(node, position_), bounds};
}

void Finger::stopDrag() {
    drag_ = {};
}

Node* Finger::dropTarget() const {
    return stage_.hitTest(position_, drag_.node.get());
}

Node& Finger::nodeUnderFinger() const {
    // A finger cannot leave the screen, so a mouse that leaves the window goes on touching its edge.
    const QRectF screen(0, 0, stage_.width() - 1, stage_.height() - 1);
    Node* node = stage_.hitTest(clampedTo(position_, screen));
    return node ? *node : stage_;
}

/// Finds the node under the finger, and tells the former and the new one when it has changed.
EventPath Finger::follow() {
    EventPath path(nodeUnderFinger());
    if (hovered_.get() != &path.target()) {
        leave();
        hovered_ = path.target();
        send(path, {EventType::TouchOver, EventType::MouseOver});
    }
    return path;
}

void Finger::leave() {
    // The field is cleared before sending, so a handler that gets here again does not send a
    // second touch-out.
    if (const Weak<Node> left = std::exchange(hovered_, nullptr)) {
        send(EventPath(*left), {EventType::TouchOut, EventType::MouseOut});
    }
}

void Finger::moveDraggedNode() {
    if (!drag_.node) return;
    const QPointF wanted = inParent(*drag_.node, position_) + drag_.offset;
    const QPointF allowed = drag_.bounds ? clampedTo(wanted, *drag_.bounds) : wanted;
    drag_.node->moveTo(allowed.x(), allowed.y());
}

void Finger::send(const EventPath& path, std::initializer_list<EventType> types) const {
    for (const EventType type : types) {
        // Each type gets a fresh event, so stopping TouchEnd does not stop MouseUp.
        PointerEvent event(type, path.target(), position_, touchId_);
        path.dispatch(event);
    }
}

}  // namespace platform

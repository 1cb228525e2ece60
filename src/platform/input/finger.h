#pragma once

#include <QPointF>
#include <QRectF>
#include <functional>
#include <optional>
#include <vector>

#include "platform/input/events.h"

namespace platform {

class EventPath;
class Node;

/// The one finger: turns its press, moves and release into events, and drags a node along with it.
///
/// There is no grab. Every step is hit-tested afresh, and a change of target sends a climbing touch-out,
/// which is what cancels a tap when a list starts to scroll. Positions are in stage units.
class Finger {
public:
    /// `stage` is the root of the tree that the finger touches.
    explicit Finger(Node& stage) : stage_(stage) {}

    /// touchBegin, mouseDown.
    void press(QPointF position);
    /// touchMove, mouseMove; nothing unless pressed.
    void move(QPointF position);
    /// touchEnd, mouseUp, then click on an unchanged target or releaseOutside on the pressed node.
    void release(QPointF position);
    /// The system has taken the gesture: the finger slides off what it touches and lifts, tapping nothing.
    void cancel();
    void rightClick(QPointF position);
    void wheel(QPointF position, int steps);

    bool isDown() const { return down_; }
    QPointF position() const { return position_; }

    /// Runs once when the finger has lifted, after its events and whoever stopped them.
    void afterRelease(std::function<void()> callback);

    /// Moves the node with the finger, keeping its offset, with its position inside `bounds` of its parent.
    void startDrag(Node& node, std::optional<QRectF> bounds);
    void stopDrag();
    /// The topmost node under the finger other than the dragged one.
    Node* dropTarget() const;

private:
    struct Drag {
        Weak<Node> node;
        QPointF offset;
        std::optional<QRectF> bounds;
    };

    Node& nodeUnderFinger() const;
    EventPath follow();
    void leave();
    void lift(const EventPath& path, bool taps);
    void moveDraggedNode();
    void send(const EventPath& path, std::initializer_list<EventType> types) const;

    Node& stage_;
    QPointF position_;
    bool down_ = false;
    int touchId_ = 1;
    Weak<Node> pressed_;
    Weak<Node> hovered_;
    Drag drag_;
    std::vector<std::function<void()>> afterRelease_;
};

}  // namespace platform

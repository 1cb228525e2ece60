#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

#include "platform/input/events.h"
#include "platform/value/object.h"
#include "platform/value/side_block.h"

class QPainter;
class QTransform;

namespace platform {

class Layer;
class Stage;

/// One object in the display tree: where it is, whether it shows, and how it takes part in hit tests.
/// What it shows is up to `Shape`, `Bitmap`, `TextField` and `Layer`.
class Node : public Object {
public:
    /// @name Placement, in the parent's coordinates. A value that is not finite is ignored.
    /// @{
    double x() const { return position_.x(); }
    void setX(double x) { moveTo(x, y()); }
    double y() const { return position_.y(); }
    void setY(double y) { moveTo(x(), y); }
    QPointF position() const { return position_; }
    void moveTo(double x, double y);
    double scaleX() const { return apart_.get().scaleX; }
    double scaleY() const { return apart_.get().scaleY; }
    void setScale(double scaleX, double scaleY);
    /// Degrees, clockwise about the node's origin.
    double rotation() const { return apart_.get().rotation; }
    void setRotation(double degrees);
    /// @}

    /// The extent of what the node shows, scaled and turned. Components answer their declared size instead.
    virtual double width() const;
    virtual double height() const;

    double alpha() const { return apart_.get().alpha; }
    void setAlpha(double alpha);
    /// A hidden node is neither painted nor hit.
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    const QString& name() const;
    void setName(const QString& name);

    /// When set, only this part of the node shows, with its top-left corner at the node's position.
    virtual std::optional<QRectF> viewport() const { return ownViewport(); }
    virtual void setViewport(std::optional<QRectF> viewport);

    /// While off, the pointer passes through what the node itself draws.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }

    Layer* parent() const { return parent_; }
    /// Null while the node is not in the stage's tree.
    Stage* stage() const;
    /// On the stage, and visible along with all its ancestors.
    bool isShown() const;
    /// Whether this is `ancestor` or lies below it.
    bool isWithin(const Node& ancestor) const;

    QPointF localToGlobal(QPointF point) const;
    QPointF globalToLocal(QPointF point) const;
    /// From the node's coordinates to its parent's.
    QTransform transform() const;
    /// Everything that the node and its visible descendants show, in the parent's coordinates.
    const QRectF& boundsInParent() const;

    /// The node that a touch at the point, given in the parent's coordinates, goes to. Only what is drawn
    /// is hit, even at alpha 0. `ignored` and its descendants are passed over.
    Node* hitTest(QPointF point, const Node* ignored = nullptr);

    /// @name What a kind of node supplies, all in its own coordinates.
    /// @{
    /// The extent of the node's own drawing, without its children.
    virtual QRectF contentBounds() const { return {}; }
    /// A rectangle that the own drawing covers opaquely, so that nothing behind it needs painting.
    virtual QRectF opaqueBounds() const { return {}; }
    virtual void paint(QPainter& /*painter*/) const {}
    /// Receives the events of this node and of its descendants.
    virtual void handleEvent(NodeEvent& /*event*/) {}
    /// The target's own reaction, after the event has climbed and unless a handler prevented it.
    virtual void defaultAction(NodeEvent& /*event*/) {}
    /// Set while the node takes typing.
    virtual std::optional<TextInputState> textInputState() const { return std::nullopt; }
    virtual const Layer* asLayer() const { return nullptr; }
    /// @}

protected:
    /// To be called whenever the look or the extent of the own drawing changes.
    void invalidate();

    virtual bool hitsContent(QPointF point) const { return contentBounds().contains(point); }
    /// A node that is not interactive is hit on behalf of its parent.
    virtual bool isInteractive() const { return true; }

private:
    friend class Graphics;
    friend class Layer;
    friend class Renderer;

    virtual Node* hitTestInside(QPointF point, const Node* ignored);
    virtual QRectF treeBounds() const { return contentBounds(); }
    /// Tells the root of the tree that something visible has changed.
    virtual void treeChanged() {}

    /// What few nodes are given, kept out of the many that are given none of it.
    struct Apart {
        std::optional<QRectF> viewport;
        QString name;
        double scaleX = 1;
        double scaleY = 1;
        double rotation = 0;
        double alpha = 1;
    };
    const std::optional<QRectF>& ownViewport() const;
    Apart& apart();
    /// Stores a finite value in the side block and answers whether that changed anything. The block is not
    /// made for the value that it answers while absent.
    bool storeApart(double Apart::*field, double value);

    // The flags first, where they fit beside what `Object` holds.
    bool visible_ = true;
    bool mouseEnabled_ = true;
    mutable bool boundsKnown_ = false;
    mutable QRectF boundsInParent_;
    Layer* parent_ = nullptr;
    QPointF position_;
    /// Made when the first of its members is set.
    SideBlock<Apart> apart_;
};

}  // namespace platform

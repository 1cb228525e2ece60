#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/display/shape.h"

namespace platform {

/// A black shadow that the children of a layer cast.
struct DropShadow {
    /// How far the shadow lies from its outline, and how far its blur carries beyond the outline, both in
    /// the layer's units, so that a shadow looks alike at every size and density.
    double distance = 4;
    double blur = 30;
    /// Clockwise from the right.
    double angleDegrees = 45;
    double alpha = 1;
};

/// A node that draws, takes touches and owns an ordered list of children, the last one on top.
/// Children may overhang it.
class Layer : public Shape {
public:
    ~Layer() override;

    /// Creates a child, appends it and hands it back.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        T& child = create<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// @name The child list, which a subclass may redirect. An index out of range throws.
    /// Adding a node takes it from its former parent. Removing one does not tear it down.
    /// @{
    virtual const std::vector<Ref<Node>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children().size()); }
    Node& getChildAt(int index) const;
    Node* getChildByName(const QString& name) const;
    /// -1 for a node that is not a child.
    int getChildIndex(const Node& child) const;
    /// Whether the node is this layer or lies below it.
    virtual bool contains(const Node& node) const { return node.isWithin(*this); }
    /// Both answer the child.
    Node& addChild(Node& child) { return addChildAt(child, numChildren()); }
    virtual Node& addChildAt(Node& child, int index);
    void removeChild(Node& child) { removeChildAt(getChildIndex(child)); }
    virtual Node& removeChildAt(int index);
    /// From `begin` up to and including `end`.
    virtual void removeChildren(int begin = 0, int end = std::numeric_limits<int>::max());
    virtual void setChildIndex(Node& child, int index);
    virtual void swapChildrenAt(int first, int second);
    virtual void swapChildren(Node& first, Node& second);
    /// @}

    /// The nodes directly below this one in the tree, whatever `children` is redirected to.
    const std::vector<Ref<Node>>& ownChildren() const { return children_; }
    /// Those of `ownChildren` that may lie across an area of this layer, in their order; the others surely
    /// do not. A long list laid out from top to bottom is searched rather than walked, so that touching and
    /// painting it costs what is in sight, however long it grows.
    std::span<const Ref<Node>> ownChildrenAcross(const QRectF& area) const;

    /// While off, a touch on any descendant goes to this layer.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }

    std::optional<DropShadow> dropShadow() const;
    void setDropShadow(std::optional<DropShadow> shadow);

    const Layer* asLayer() const override { return this; }

    /// A node inside has changed its own size, as shared pixels that came back at another size do. What lays
    /// it out does so again; a layer that does not asks its parent.
    virtual void contentResized() {
        if (Layer* holder = parent()) holder->contentResized();
    }

protected:
    bool isInteractive() const override { return true; }

private:
    friend class Node;

    /// How far down the children reach: where each begins, and the lowest bottom of it and those before.
    struct Extent {
        double top;
        double reach;
    };

    Node* hitTestInside(QPointF point, const Node* ignored) override;
    QRectF treeBounds() const override;
    int ownIndexOf(const Node& child) const;
    /// To be called whenever a child comes, goes, moves, shows, hides or changes its extent.
    void childrenChanged() { extentsKnown_ = false; }
    void measureExtents() const;

    std::vector<Ref<Node>> children_;
    /// Absent while the children are too few to search or do not follow each other down.
    mutable std::unique_ptr<std::vector<Extent>> extents_;
    /// Apart, as few layers cast one.
    std::unique_ptr<DropShadow> dropShadow_;
    mutable bool extentsKnown_ = false;
    bool mouseChildren_ = true;
};

}  // namespace platform

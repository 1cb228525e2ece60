/*
 * Keeps a node's ordered child list and answers hit tests and bounds from it. Lookups by index,
 * name or identity read the virtual children(), while the methods that change the list work on
 * children_ and call each other by qualified name, so that no override is entered and indexes
 * refer to the layer's own list. Each change to the list drops the table of extents and then
 * invalidates the bounds up the tree. The table is rebuilt on demand and narrows a long list to
 * the children near an area.
 */
#include "platform/display/layer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

void checkIndex(int index, std::ptrdiff_t limit) {
    if (index < 0 || index >= limit) throw Error(QString("child index %1 is out of range").arg(index));
}

int indexIn(const std::vector<Ref<Node>>& nodes, const Node& node) {
    const auto found = std::ranges::find(nodes, &node, &Ref<Node>::get);
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

}  // namespace

Layer::~Layer() {
    // A child held elsewhere may outlive the layer, so it must not go on naming it as its parent.
    for (const Ref<Node>& child : children_) child.get()->parent_ = nullptr;
}

Node& Layer::getChildAt(int index) const {
    checkIndex(index, numChildren());
    return *children()[index];
}

Node* Layer::getChildByName(const QString& name) const {
    for (const Ref<Node>& child : children()) {
        if (child->name() == name) return child.get();
    }
    return nullptr;
}

int Layer::getChildIndex(const Node& child) const {
    return indexIn(children(), child);
}

Node& Layer::addChildAt(Node& child, int index) {
    // One past the last child is allowed, for appending. Both checks come before the node leaves
    // its former parent, so a throw leaves the tree as it was.
    checkIndex(index, std::ssize(children_) + 1);
    if (isWithin(child)) throw Error("a node cannot be its own descendant");

    if (Layer* former = child.parent_) former->Layer::removeChildAt(former->ownIndexOf(child));
    // If the node was already in this layer, its removal has shortened the list, so the index is
    // cut to the new end. With three children, addChild on the first passes 3; two remain, and it
    // goes in at 2, on top.
    children_.emplace(children_.begin() + std::min<std::ptrdiff_t>(index, std::ssize(children_)), child);
    child.parent_ = this;
    childrenChanged();
    invalidate();
    return child;
}

Node& Layer::removeChildAt(int index) {
    checkIndex(index, std::ssize(children_));
    Node& child = *children_[index];
    child.parent_ = nullptr;
    children_.erase(children_.begin() + index);
    // Needed beside invalidate, which drops the extents kept by the ancestors but not those kept
    // here.
    childrenChanged();
    invalidate();
    return child;
}

void Layer::removeChildren(int begin, int end) {
    const int last = std::min(end, static_cast<int>(children_.size()) - 1);
    // Backwards, as each removal shifts the children behind it.
    for (int index = last; index >= begin; --index) Layer::removeChildAt(index);
}

void Layer::setChildIndex(Node& child, int index) {
    // A node that is not a child has index -1 and throws here; without this, addChildAt would
    // adopt it.
    checkIndex(ownIndexOf(child), std::ssize(children_));
    checkIndex(index, std::ssize(children_));
    Layer::addChildAt(child, index);
}

void Layer::swapChildrenAt(int first, int second) {
    checkIndex(first, std::ssize(children_));
    checkIndex(second, std::ssize(children_));
    std::swap(children_[first], children_[second]);
    childrenChanged();
    invalidate();
}

void Layer::swapChildren(Node& first, Node& second) {
    Layer::swapChildrenAt(ownIndexOf(first), ownIndexOf(second));
}

std::optional<DropShadow> Layer::dropShadow() const {
    if (!dropShadow_) return std::nullopt;
    return *dropShadow_;
}

void Layer::setDropShadow(std::optional<DropShadow> shadow) {
    dropShadow_ = shadow ? std::make_unique<DropShadow>(*shadow) : nullptr;
    invalidate();
}

std::span<const Ref<Node>> Layer::ownChildrenAcross(const QRectF& area) const {
    if (!extentsKnown_) measureExtents();
    if (!extents_) return children_;
    // Whatever ends above the area, or begins below it, misses it.
    const std::vector<Extent>& extents = *extents_;
    // Both limits rise along the list, so each end is found by bisection. With forty rows 50 high
    // from 0 down, an area from 120 to 180 starts at the row that reaches 150, index 2, and stops
    // before the one that begins at 200, index 4. A tall early child can bring in later ones that
    // miss the area, so callers still test each.
    const auto first = std::ranges::lower_bound(extents, area.top(), {}, &Extent::reach);
    const auto end =
        std::upper_bound(first, extents.end(), area.bottom(),
                         [](double bottom, const Extent& extent) { return bottom < extent.top; });
    return std::span(children_).subspan(first - extents.begin(), end - first);
}

void Layer::measureExtents() const {
    // Below this many, walking the children costs less than keeping count of them.
    constexpr std::size_t kSearched = 32;
    // Set even when no table results, so that unsuitable children are not measured again until one
    // changes.
    extentsKnown_ = true;
    if (children_.size() < kSearched) return extents_.reset();
    if (!extents_) extents_ = std::make_unique<std::vector<Extent>>();
    std::vector<Extent>& extents = *extents_;
    extents.clear();
    extents.reserve(children_.size());
    double top = -std::numeric_limits<double>::infinity();
    double reach = top;
    for (const Ref<Node>& child : children_) {
        // A hidden child is passed over by all who ask, so it may lie anywhere.
        if (child->visible()) {
            const QRectF& bounds = child->boundsInParent();
            // Out of order, or beyond measure (not a number), which a search cannot go by.
            if (!(bounds.top() >= top) || !std::isfinite(bounds.bottom())) return extents_.reset();
            top = bounds.top();
            reach = std::max(reach, bounds.bottom());
        }
        // A hidden child repeats the values before it, which keeps the table sorted and its
        // indexes equal to those in children_.
        extents.push_back({top, reach});
    }
}

Node* Layer::hitTestInside(QPointF point, const Node* ignored) {
    const std::span<const Ref<Node>> near = ownChildrenAcross({point, QSizeF()});
    for (auto child = near.rbegin(); child != near.rend(); ++child) {
        Node* target = (*child)->hitTest(point, ignored);
        if (!target) continue;
        if (mouseChildren_) return target;
        // The search ends at the first child hit: if this layer does not take the pointer either,
        // the children beneath are not asked.
        return mouseEnabled() ? this : nullptr;
    }
    return Node::hitTestInside(point, ignored);
}

QRectF Layer::treeBounds() const {
    QRectF bounds = contentBounds();
    for (const Ref<Node>& child : children_) {
        if (child->visible()) bounds |= child->boundsInParent();
    }
    return bounds;
}

int Layer::ownIndexOf(const Node& child) const {
    return indexIn(children_, child);
}

}  // namespace platform

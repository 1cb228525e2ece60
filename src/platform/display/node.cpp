/*
 * Places a node in its parent and keeps its cached bounds current. Setters of placement and look
 * store a value and, if it changed, call invalidate, which marks the bounds stale on the way up to
 * the root; boundsInParent measures them again when next asked. Hit tests use those bounds to pass
 * over whole subtrees, then carry the point down through inverse transforms.
 */
#include "platform/display/node.h"

#include <QTransform>
#include <cmath>

#include "platform/display/layer.h"
#include "platform/display/stage.h"

namespace platform {
namespace {

/// Stores a finite value and answers whether that changed anything.
bool store(double& field, double value) {
    if (!std::isfinite(value) || value == field) return false;
    field = value;
    return true;
}

QTransform transformToStage(const Node& node) {
    QTransform transform;
    // The node's own transform applies first, then each ancestor's. For a node at (10, 0) in a
    // root at (100, 0) scaled by 2, the point (1, 0) becomes 11, then 122 across.
    for (const Node* step = &node; step; step = step->parent()) transform *= step->transform();
    return transform;
}

}  // namespace

void Node::moveTo(double x, double y) {
    const bool movedAcross = store(position_.rx(), x);
    // The second store stands left of the ||, so it runs even when the first has already changed
    // something.
    if (store(position_.ry(), y) || movedAcross) invalidate();
}

void Node::setScale(double scaleX, double scaleY) {
    const bool scaledAcross = storeApart(&Apart::scaleX, scaleX);
    if (storeApart(&Apart::scaleY, scaleY) || scaledAcross) invalidate();
}

void Node::setRotation(double degrees) {
    // The remainder keeps its sign: 450 becomes 90, and -90 stays. An infinite angle gives a value
    // that is not a number, which is ignored.
    if (storeApart(&Apart::rotation, std::fmod(degrees, 360))) invalidate();
}

double Node::width() const {
    return boundsInParent().width();
}

double Node::height() const {
    return boundsInParent().height();
}

void Node::setAlpha(double alpha) {
    if (storeApart(&Apart::alpha, alpha)) invalidate();
}

void Node::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    // The parent is invalidated instead of this node, because invalidate stops at a hidden node
    // and would not report the hiding.
    if (!parent_) return;
    parent_->childrenChanged();
    parent_->invalidate();
}

void Node::setViewport(std::optional<QRectF> viewport) {
    if (viewport == ownViewport()) return;
    apart().viewport = viewport;
    invalidate();
}

const QString& Node::name() const {
    return apart_.get().name;
}

void Node::setName(const QString& name) {
    apart().name = name;
}

const std::optional<QRectF>& Node::ownViewport() const {
    return apart_.get().viewport;
}

Node::Apart& Node::apart() {
    return apart_.edit();
}

bool Node::storeApart(double Apart::*field, double value) {
    if (!apart_.find() && (!std::isfinite(value) || value == apart_.get().*field)) return false;
    return store(apart().*field, value);
}

Stage* Node::stage() const {
    return Stage::exists() && isWithin(Stage::current()) ? &Stage::current() : nullptr;
}

bool Node::isShown() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return stage() != nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
    for (const Node* node = this; node; node = node->parent_) {
        if (node == &ancestor) return true;
    }
    return false;
}

QPointF Node::localToGlobal(QPointF point) const {
    return transformToStage(*this).map(point);
}

QPointF Node::globalToLocal(QPointF point) const {
    // If a scale of 0 leaves no inverse, Qt answers the identity and the point comes back
    // unchanged.
    return transformToStage(*this).inverted().map(point);
}

QTransform Node::transform() const {
    // The last call applies first: the viewport's corner is taken off, then the point is scaled,
    // turned and moved. With the viewport at (0, 300), scale 2 and position (10, 20), the point
    // (5, 310) goes to (5, 10), (10, 20) and (20, 40).
    QTransform transform = QTransform::fromTranslate(x(), y());
    transform.rotate(rotation()).scale(scaleX(), scaleY());
    if (const auto& viewport = ownViewport()) transform.translate(-viewport->x(), -viewport->y());
    return transform;
}

const QRectF& Node::boundsInParent() const {
    if (!boundsKnown_) {
        // A viewport stands for all that it clips, so scrolling never measures the list inside.
        const auto& viewport = ownViewport();
        boundsInParent_ = transform().mapRect(viewport ? *viewport : treeBounds());
        boundsKnown_ = true;
    }
    return boundsInParent_;
}

Node* Node::hitTest(QPointF point, const Node* ignored) {
    // The bounds are an upright box around a possibly turned node, so this only rules nodes out;
    // hitTestInside decides.
    if (!visible_ || this == ignored || !boundsInParent().contains(point)) return nullptr;
    return hitTestInside(transform().inverted().map(point), ignored);
}

Node* Node::hitTestInside(QPointF point, const Node* /*ignored*/) {
    // When the parent stands in, its mouseEnabled_ counts and this node's own does not.
    Node* target = isInteractive() ? this : parent_;
    return target && target->mouseEnabled_ && hitsContent(point) ? target : nullptr;
}

void Node::invalidate() {
    for (Node* node = this;; node = node->parent_) {
        node->boundsKnown_ = false;
        // A hidden node adds nothing to its parent's bounds, so the climb can end; setVisible
        // tells the parent once it shows again.
        if (!node->visible_) return;
        if (!node->parent_) return node->treeChanged();
        node->parent_->childrenChanged();
    }
}

}  // namespace platform

/*
 * Walks the visible tree and turns the boxes of nodes into screen coordinates. unclippedRect
 * builds on screenRect and cuts it down by the viewports above the node.
 */
#include "support/framework/screen_text.h"

#include "framework/component/ui_component.h"
#include "platform/display/stage.h"
#include "platform/text/text_field.h"

namespace test {
namespace {

using platform::Node;

QRectF onScreen(const Node& node, const QRectF& rect) {
    // Normalized, because a turned or mirrored node may swap the corners.
    return QRectF(node.localToGlobal(rect.topLeft()), node.localToGlobal(rect.bottomRight())).normalized();
}

}  // namespace

void forEachShown(Node& node, const std::function<void(Node&)>& visit) {
    // A hidden node hides its whole branch, even children that are visible themselves.
    if (!node.visible()) return;
    visit(node);
    if (const platform::Layer* layer = node.asLayer()) {
        for (const auto& child : layer->ownChildren()) forEachShown(*child, visit);
    }
}

QString shownText(const Node& node) {
    const auto* field = dynamic_cast<const platform::TextField*>(&node);
    return field ? field->shownText().trimmed() : QString();
}

QRectF screenRect(const Node& node) {
    const QRectF box(0, 0, node.width(), node.height());
    if (const auto* field = dynamic_cast<const platform::TextField*>(&node)) {
        const QRectF letters = field->shownTextBounds() & box;
        // A field without letters falls back on its box, so an empty input can still be tapped.
        return onScreen(node, letters.isEmpty() ? box : letters);
    }
    if (dynamic_cast<const kelo::UIComponent*>(&node) || !node.parent()) return onScreen(node, box);
    return onScreen(*node.parent(), node.boundsInParent());
}

QRectF unclippedRect(const Node& node) {
    QRectF rect = screenRect(node) & QRectF({}, platform::Stage::current().size());
    for (const Node* above = node.parent(); above; above = above->parent()) {
        // Once nothing is left in sight, the result is an empty rectangle, which callers test for.
        if (const auto viewport = above->Node::viewport()) rect &= onScreen(*above, *viewport);
    }
    return rect;
}

}  // namespace test

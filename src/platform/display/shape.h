#pragma once

#include "platform/display/graphics.h"
#include "platform/display/node.h"

namespace platform {

/// A node that only draws. A touch on it goes to its parent.
class Shape : public Node {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    QRectF contentBounds() const override { return graphics_.bounds(); }
    QRectF opaqueBounds() const override { return graphics_.opaqueBounds(); }
    void paint(QPainter& painter) const override { graphics_.paint(painter); }

protected:
    bool hitsContent(QPointF point) const override { return graphics_.contains(point); }
    bool isInteractive() const override { return false; }

private:
    Graphics graphics_{*this};
};

}  // namespace platform

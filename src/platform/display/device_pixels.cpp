/*
 * Switches a painter to device pixels for the life of an object, then restores its world
 * transform. The transform from the earlier coordinates is saved before the switch, for callers to
 * map with.
 */
#include "platform/display/device_pixels.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

int toPixel(double coordinate) {
    constexpr double kFarOffScreen = 1 << 24;
    // Clamped before the cast, since converting a double outside the range of int is undefined.
    return std::isnan(coordinate)
               ? 0
               : static_cast<int>(std::floor(std::clamp(coordinate, -kFarOffScreen, kFarOffScreen) + 0.5));
}

}  // namespace

DevicePixels::DevicePixels(QPainter& painter)
    : painter_(painter), world_(painter.worldTransform()), toDevice_(painter.deviceTransform()) {
    painter_.setWorldTransform({});
    // With the world transform gone, only the screen's density is left. At density 2 the painter
    // gets a scale of 0.5, which cancels it.
    const QTransform density = painter_.deviceTransform();
    if (!density.isIdentity()) painter_.setWorldTransform(density.inverted());
}

DevicePixels::~DevicePixels() {
    painter_.setWorldTransform(world_);
}

bool DevicePixels::isUpright(const QTransform& transform) {
    return transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
}

// Widths follow from rounded edges: 0 to 10.4 and 10.4 to 20 meet at pixel 10.
QRect DevicePixels::snap(const QRectF& rect) {
    const int left = toPixel(rect.left());
    const int top = toPixel(rect.top());
    return {left, top, toPixel(rect.right()) - left, toPixel(rect.bottom()) - top};
}

}  // namespace platform

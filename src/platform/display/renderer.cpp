#include "platform/display/renderer.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "platform/display/device_pixels.h"
#include "platform/display/layer.h"

namespace platform {
namespace {

/// Smaller things are cheaper to paint twice than to keep track of.
constexpr qint64 kSmallestTrackedArea = 20000;
/// Shadows are rendered and blurred at a fraction of their size, and then enlarged: the passes of the blur
/// carry it so many pixels of that small picture, which the fraction makes the shadow's own blur.
constexpr int kShadowBlurPasses = 6;
constexpr double kSilhouetteBlur = 6;
constexpr double kLeastShadowScale = 0.02;

bool isLarge(const QRect& rect) {
    return qint64{rect.width()} * rect.height() >= kSmallestTrackedArea;
}

/// The pixels that a drawing may touch, with room for smoothed edges.
QRect reach(const QRectF& rect, const QTransform& toDevice) {
    return DevicePixels::snap(toDevice.mapRect(rect)).adjusted(-1, -1, 1, 1);
}

QPointF shadowOffset(const DropShadow& shadow, const QTransform& toDevice) {
    const double angle = qDegreesToRadians(shadow.angleDegrees);
    return QPointF(std::cos(angle), std::sin(angle)) * shadow.distance * toDevice.m11();
}

/// How far the blur carries, in device pixels.
int blurPixels(const DropShadow& shadow, const QTransform& toDevice) {
    return std::max(1, qRound(shadow.blur * toDevice.m11()));
}

/// The share of the device's pixels at which the silhouette is drawn and blurred.
double shadowScale(const DropShadow& shadow, const QTransform& toDevice) {
    return std::clamp(kSilhouetteBlur / blurPixels(shadow, toDevice), kLeastShadowScale, 1.0);
}

/// The pixels that the children of a layer darken before the shadow's offset.
QRect shadowSource(const Layer& layer, const DropShadow& shadow, const QTransform& toDevice) {
    QRectF bounds;
    for (const Ref<Node>& child : layer.ownChildren()) {
        if (child->visible()) bounds |= child->boundsInParent();
    }
    const int blur = blurPixels(shadow, toDevice);
    return reach(bounds, toDevice).adjusted(-blur, -blur, blur, blur);
}

/// Averages each alpha with its two neighbours `step` bytes away.
void soften(uchar* line, int count, qsizetype step) {
    int previous = line[0];
    for (int index = 0; index < count; ++index) {
        const int own = line[index * step];
        line[index * step] =
            static_cast<uchar>((previous + own + line[std::min(index + 1, count - 1) * step]) / 3);
        previous = own;
    }
}

/// A black picture with the blurred alpha of the given one.
QImage blurredShadow(const QImage& silhouette) {
    QImage alpha = silhouette.convertToFormat(QImage::Format_Alpha8);
    for (int pass = 0; pass < kShadowBlurPasses; ++pass) {
        for (int y = 0; y < alpha.height(); ++y) soften(alpha.scanLine(y), alpha.width(), 1);
        for (int x = 0; x < alpha.width(); ++x)
            soften(alpha.bits() + x, alpha.height(), alpha.bytesPerLine());
    }
    return alpha.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

void Renderer::paint(QPainter& painter, const Node& node, const QRectF& area) {
    const DevicePixels device(painter);
    Renderer renderer;
    renderer.collect(node, {device.toDevice(), DevicePixels::snap(device.toDevice().mapRect(area))});
    renderer.removeCoveredParts();
    renderer.paintItems(painter);
}

QImage Renderer::snapshot(const Node& node, const QRectF& area, double scale) {
    QImage image(DevicePixels::snap({{}, area.size() * scale}).size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
    paint(painter, node, area);
    return image;
}

void Renderer::collect(const Node& node, const Placement& placement) {
    const auto list = [&](const QRect& pixels, bool isShadow) {
        if (pixels.intersects(placement.clip))
            items_.push_back({&node, placement, isShadow, pixels & placement.clip});
    };
    if (const QRectF bounds = node.contentBounds(); !bounds.isEmpty())
        list(reach(bounds, placement.toDevice), false);

    const Layer* layer = node.asLayer();
    if (!layer) return;
    if (const auto& shadow = layer->dropShadow()) {
        const QPoint offset = shadowOffset(*shadow, placement.toDevice).toPoint();
        list(shadowSource(*layer, *shadow, placement.toDevice).translated(offset), true);
    }
    collectChildren(*layer, placement);
}

void Renderer::collectChildren(const Layer& layer, const Placement& placement) {
    if (layer.ownChildren().empty()) return;
    const QRectF inSight = placement.toDevice.inverted().mapRect(QRectF(placement.clip));
    for (const Ref<Node>& reference : layer.ownChildrenAcross(inSight)) {
        const Node& child = *reference;
        if (!child.visible() || !child.boundsInParent().intersects(inSight) || child.alpha() <= 0) continue;

        Placement inner{child.transform() * placement.toDevice, placement.clip,
                        placement.alpha * child.alpha()};
        if (const auto& viewport = child.ownViewport()) {
            inner.clip &= DevicePixels::snap(inner.toDevice.mapRect(*viewport));
            // Scrolled by whole pixels, the content moves as one rather than each piece rounding its own way.
            const QPointF origin = inner.toDevice.map(QPointF());
            const QPointF shift = DevicePixels::snap({origin, origin}).topLeft() - origin;
            inner.toDevice *= QTransform::fromTranslate(shift.x(), shift.y());
        }
        if (!inner.clip.isEmpty()) collect(child, inner);
    }
}

void Renderer::removeCoveredParts() {
    QRegion covered;
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (!isLarge(item->exposed.boundingRect())) continue;
        item->exposed -= covered;

        const Placement& placement = item->placement;
        if (item->isShadow || placement.alpha < 1 || !DevicePixels::isUpright(placement.toDevice)) continue;
        const QRectF opaque = item->node->opaqueBounds();
        if (!opaque.isEmpty())
            covered += DevicePixels::snap(placement.toDevice.mapRect(opaque)) & placement.clip;
    }
}

/// The painter works in device pixels on entry and on return.
void Renderer::paintItems(QPainter& painter) const {
    painter.save();
    const QTransform pixels = painter.worldTransform();
    for (const Item& item : items_) {
        if (item.exposed.isEmpty()) continue;
        painter.setWorldTransform(pixels);
        if (item.exposed.rectCount() == 1) {
            painter.setClipRect(item.exposed.boundingRect());
        } else {
            painter.setClipRegion(item.exposed);
        }
        painter.setOpacity(item.placement.alpha);
        if (item.isShadow) {
            paintShadow(painter, *item.node->asLayer(), item.placement);
        } else {
            painter.setWorldTransform(item.placement.toDevice * pixels);
            item.node->paint(painter);
        }
    }
    painter.restore();
}

void Renderer::paintShadow(QPainter& painter, const Layer& layer, const Placement& placement) {
    const DropShadow shadow = layer.dropShadow().value_or(DropShadow());
    const QRect source = shadowSource(layer, shadow, placement.toDevice) & placement.clip;
    const double scale = shadowScale(shadow, placement.toDevice);
    QImage silhouette((QSizeF(source.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (silhouette.isNull()) return;
    silhouette.fill(Qt::transparent);

    const QTransform shrink = QTransform::fromScale(scale, scale).translate(-source.x(), -source.y());
    Renderer children;
    children.collectChildren(layer, {placement.toDevice * shrink, silhouette.rect()});
    // Only vector drawings cast a shadow: texts and pictures would have to be rendered again at this size.
    std::erase_if(children.items_, [](const Item& item) { return !dynamic_cast<const Shape*>(item.node); });
    QPainter silhouettePainter(&silhouette);
    children.paintItems(silhouettePainter);
    silhouettePainter.end();

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF target(source.topLeft() + shadowOffset(shadow, placement.toDevice),
                        QSizeF(silhouette.size()) / scale);
    painter.setOpacity(placement.alpha * shadow.alpha);
    painter.drawImage(target, blurredShadow(silhouette));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

}  // namespace platform

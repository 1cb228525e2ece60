#include "platform/display/raster_cache.h"

#include <QPainter>

#include "platform/display/device_pixels.h"

namespace platform {
namespace {

constexpr qsizetype kBudgetBytes = qsizetype{48} * 1024 * 1024;
constexpr double kLargestImagePixels = 4e6;

/// The one drawn last comes first.
std::list<RasterCache*> caches;
qsizetype heldBytes = 0;

/// Rounded apart from the position, so that the size stays the same while the node moves.
QSize pixelSize(const QRectF& rect) {
    return DevicePixels::snap({{}, rect.size()}).size().expandedTo({1, 1});
}

}  // namespace

void RasterCache::draw(QPainter& painter, const QRectF& area, const Paint& paint) {
    const QTransform toDevice = painter.deviceTransform();
    const bool copied = copy(painter, area, [&](QSize size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        imagePainter.scale(toDevice.m11(), toDevice.m22());
        imagePainter.translate(-area.topLeft());
        paint(imagePainter);
        return image;
    });
    if (copied) return;

    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    paint(painter);
    painter.restore();
}

void RasterCache::drawImage(QPainter& painter, const QRectF& area, const QImage& source) {
    if (source.isNull()) return;
    const bool copied = copy(painter, area, [&](QSize size) {
        const auto format =
            source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        return source.convertToFormat(format).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
    if (copied) return;

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void RasterCache::clear() {
    if (image_.isNull()) return;
    heldBytes -= image_.sizeInBytes();
    caches.erase(place_);
    image_ = {};
}

qsizetype RasterCache::totalBytes() {
    return heldBytes;
}

/// Answers false when the drawing does not suit a cached image.
bool RasterCache::copy(QPainter& painter, const QRectF& area, const std::function<QImage(QSize)>& make) {
    if (area.isEmpty()) return true;
    const DevicePixels device(painter);
    const QRectF target = device.toDevice().mapRect(area);
    if (!DevicePixels::isUpright(device.toDevice()) ||
        target.width() * target.height() > kLargestImagePixels) {
        return false;
    }

    if (const QSize size = pixelSize(target); image_.size() == size) {
        caches.splice(caches.begin(), caches, place_);
    } else {
        keep(make(size));
    }
    painter.drawImage(DevicePixels::snap(target).topLeft(), image_);
    return true;
}

void RasterCache::keep(QImage image) {
    clear();
    if (image.isNull()) return;
    while (!caches.empty() && heldBytes + image.sizeInBytes() > kBudgetBytes) caches.back()->clear();
    image_ = std::move(image);
    heldBytes += image_.sizeInBytes();
    place_ = caches.insert(caches.begin(), this);
}

}  // namespace platform

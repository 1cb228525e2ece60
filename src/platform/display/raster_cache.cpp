/*
 * Draws vector drawings and pictures through one kept image at the exact size in device pixels.
 * Both drawing methods hand copy a function that makes the image, and paint directly when copy
 * declines. The image is matched by its size alone, so clear must be called when the content
 * changes. Its bytes are counted in the shared pixel budget, which may take it back between draws;
 * the next draw makes it again.
 */
#include "platform/display/raster_cache.h"

#include <QPainter>

#include "platform/display/device_pixels.h"

namespace platform {
namespace {

// In device pixels. At 4 bytes each, an image takes up to about 16 million bytes.
constexpr double kLargestImagePixels = 4e6;

qsizetype rasterBytes = 0;

/// Rounded apart from the position, so that the size stays the same while the node moves.
QSize pixelSize(const QRectF& rect) {
    return DevicePixels::snap({{}, rect.size()}).size().expandedTo({1, 1});
}

/// A painter draws these as they are; others it converts on every draw.
bool isQuickToDraw(const QImage& image) {
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

void RasterCache::draw(QPainter& painter, const QRectF& area, const Paint& paint) {
    const QTransform toDevice = painter.deviceTransform();
    const bool copied = copy(painter, area, [&](QSize size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        // Only the scale is carried over, which suffices because copy declines whatever is not
        // upright before calling this. An area at (10, 20) drawn at scale 2 puts the point (15,
        // 20) at (10, 0) in the image.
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
    const QTransform toDevice = painter.deviceTransform();
    if (isQuickToDraw(source) && DevicePixels::isUpright(toDevice) &&
        pixelSize(toDevice.mapRect(area)) == source.size()) {
        // The source already fits pixel for pixel, so a scaled copy would only take up budget.
        clear();
        const DevicePixels device(painter);
        painter.drawImage(DevicePixels::snap(device.toDevice().mapRect(area)).topLeft(), source);
        return;
    }
    const bool copied = copy(painter, area, [&](QSize size) {
        const auto format =
            source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        // The ratio is ignored so that the result has exactly the size asked for; otherwise the
        // next draw could find another size and scale again.
        return source.convertToFormat(format).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
    if (copied) return;

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void RasterCache::clear() {
    leave();
    giveBack();
}

void RasterCache::giveBack() {
    // Subtracted first, as the size is lost with the image.
    rasterBytes -= image_.sizeInBytes();
    image_ = {};
}

qsizetype RasterCache::totalBytes() {
    return rasterBytes;
}

/// Answers false when the drawing does not suit a cached image.
bool RasterCache::copy(QPainter& painter, const QRectF& area, const std::function<QImage(QSize)>& make) {
    // Nothing to draw counts as done, so the caller does not fall back to painting.
    if (area.isEmpty()) return true;
    const DevicePixels device(painter);
    const QRectF target = device.toDevice().mapRect(area);
    if (!DevicePixels::isUpright(device.toDevice()) ||
        target.width() * target.height() > kLargestImagePixels) {
        return false;
    }

    // An absent image has size 0 by 0 and pixelSize is at least 1 by 1, so a match means that
    // there is an image.
    if (const QSize size = pixelSize(target); image_.size() == size) {
        touch();
    } else {
        keep(make(size));
    }
    painter.drawImage(DevicePixels::snap(target).topLeft(), image_);
    return true;
}

void RasterCache::keep(QImage image) {
    clear();
    // Holding 0 bytes would enter the budget's list, yet leave does nothing at 0 bytes, so the
    // entry would outlast this object.
    if (image.isNull()) return;
    hold(image.sizeInBytes());
    image_ = std::move(image);
    rasterBytes += image_.sizeInBytes();
}

}  // namespace platform

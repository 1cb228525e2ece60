#pragma once

#include <QImage>
#include <QRectF>
#include <functional>
#include <list>

class QPainter;

namespace platform {

/// A node's drawing, kept as an image of exactly the pixels that it covers, so that a frame only copies it.
///
/// All caches share one budget; beyond it, those drawn longest ago are dropped and made again when needed.
class RasterCache {
public:
    using Paint = std::function<void(QPainter&)>;

    RasterCache() = default;
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;
    ~RasterCache() { clear(); }

    /// Shows what `paint` draws inside `area`; both are in the node's coordinates. `paint` runs only when no
    /// image of the right size is kept. A turned or huge drawing is painted directly each time.
    void draw(QPainter& painter, const QRectF& area, const Paint& paint);
    /// Shows a picture stretched over `area`, scaled once and smoothly.
    void drawImage(QPainter& painter, const QRectF& area, const QImage& source);

    /// To be called when the drawing changes.
    void clear();

    /// The bytes that all caches hold.
    static qsizetype totalBytes();

private:
    bool copy(QPainter& painter, const QRectF& area, const std::function<QImage(QSize)>& make);
    void keep(QImage image);

    QImage image_;
    std::list<RasterCache*>::iterator place_;
};

}  // namespace platform

#pragma once

#include <QImage>
#include <QRectF>
#include <functional>

#include "platform/display/pixel_budget.h"

class QPainter;

namespace platform {

/// A node's drawing, kept as an image of exactly the pixels that it covers, so that a frame only copies it.
///
/// The images are held within the `PixelBudget`: those drawn longest ago, and those not drawn for a while,
/// are dropped and made again when needed.
class RasterCache : private PixelBudget::Holder {
public:
    using Paint = std::function<void(QPainter&)>;

    RasterCache() = default;
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;
    ~RasterCache() override { clear(); }

    /// Shows what `paint` draws inside `area`; both are in the node's coordinates. `paint` runs only when no
    /// image of the right size is kept. A turned or huge drawing is painted directly each time.
    void draw(QPainter& painter, const QRectF& area, const Paint& paint);
    /// Shows a picture stretched over `area`, scaled once and smoothly; one that already has the size that it
    /// shows at is drawn as it is, without a copy.
    void drawImage(QPainter& painter, const QRectF& area, const QImage& source);

    /// To be called when the drawing changes.
    void clear();

    /// The bytes that all caches hold.
    static qsizetype totalBytes();

private:
    bool copy(QPainter& painter, const QRectF& area, const std::function<QImage(QSize)>& make);
    void keep(QImage image);
    void giveBack() override;
    bool agesOut() const override { return true; }

    QImage image_;
};

}  // namespace platform

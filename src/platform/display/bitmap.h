#pragma once

#include <QImage>

#include "platform/display/node.h"
#include "platform/display/raster_cache.h"

namespace platform {

/// Shows an image, one unit a pixel, always smoothed. A touch anywhere on it goes to its parent.
class Bitmap : public Node {
public:
    explicit Bitmap(QImage image = {}) : image_(std::move(image)) {}

    const QImage& image() const { return image_; }
    void setImage(QImage image);

    QRectF contentBounds() const override { return image_.rect(); }
    QRectF opaqueBounds() const override;
    void paint(QPainter& painter) const override;

protected:
    bool isInteractive() const override { return false; }

private:
    QImage image_;
    mutable RasterCache cache_;
};

}  // namespace platform

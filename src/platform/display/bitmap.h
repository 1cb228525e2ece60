#pragma once

#include <QImage>
#include <memory>

#include "platform/display/node.h"
#include "platform/display/raster_cache.h"
#include "platform/display/shared_picture.h"

namespace platform {

/// Shows an image, always smoothed: one unit a pixel, or stretched over a size given in units. A touch
/// anywhere on it goes to its parent.
class Bitmap : public Node {
public:
    explicit Bitmap(QImage image = {}) : image_(std::move(image)) {}
    Bitmap(QImage image, QSizeF size) : image_(std::move(image)), size_(size) {}
    /// Pixels that other bitmaps may show too, stretched over `size`.
    Bitmap(std::shared_ptr<SharedPicture> picture, QSizeF size);

    /// The pixels shown; a null image while shared ones are away.
    const QImage& image() const { return shared_ ? shared_->pixels() : image_; }
    /// Pixels of its own from now on, over the size given before, if one was.
    void setImage(QImage image);
    const std::shared_ptr<SharedPicture>& sharedPicture() const { return shared_; }
    /// Shared pixels from now on, over the same size as before.
    void setSharedPicture(std::shared_ptr<SharedPicture> picture);
    /// Repaints once shared pixels are back, and has itself laid out again when they stand for another
    /// size.
    void pixelsArrived();

    QRectF contentBounds() const override;
    QRectF opaqueBounds() const override;
    void paint(QPainter& painter) const override;

protected:
    bool isInteractive() const override { return false; }

private:
    QImage image_;
    std::shared_ptr<SharedPicture> shared_;
    /// Empty for one unit a pixel.
    QSizeF size_;
    /// Made when first painted, as most bitmaps of a long list never are.
    mutable std::unique_ptr<RasterCache> cache_;
};

}  // namespace platform

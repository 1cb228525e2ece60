/*
 * Shows either an image of its own or a shared picture, and setting one drops the other. A bitmap
 * registers as a viewer of its shared picture, whose natural size may later replace the bitmap's
 * own and have the parent lay it out again. The raster cache is dropped when the source or that
 * size changes, and made again by the next paint.
 */
#include "platform/display/bitmap.h"

#include "platform/display/layer.h"

namespace platform {

Bitmap::Bitmap(std::shared_ptr<SharedPicture> picture, QSizeF size)
    : shared_(std::move(picture)), size_(size) {
    if (shared_) shared_->addViewer(*this);
}

void Bitmap::setImage(QImage image) {
    image_ = std::move(image);
    shared_ = nullptr;
    cache_ = nullptr;
    invalidate();
}

void Bitmap::setSharedPicture(std::shared_ptr<SharedPicture> picture) {
    // Must come before the switch: it fixes the size of what is shown now, so that the new picture
    // is stretched over the same area.
    if (size_.isEmpty()) size_ = contentBounds().size();
    // Setting the same picture again does not register this bitmap twice.
    if (picture && picture != shared_) picture->addViewer(*this);
    shared_ = std::move(picture);
    image_ = {};
    cache_ = nullptr;
    invalidate();
}

void Bitmap::pixelsArrived() {
    const QSizeF natural = shared_ ? shared_->naturalSize() : QSizeF();
    if (natural.isEmpty() || natural == size_) return invalidate();
    size_ = natural;
    cache_ = nullptr;
    invalidate();
    if (Layer* holder = parent()) holder->contentResized();
}

QRectF Bitmap::contentBounds() const {
    if (!size_.isEmpty()) return {{}, size_};
    return shared_ ? QRectF({}, shared_->pixelSize()) : QRectF(image_.rect());
}

QRectF Bitmap::opaqueBounds() const {
    // Shared pixels that are away cover nothing, so they cannot count as opaque.
    if (shared_ ? shared_->hasAlphaChannel() || shared_->pixels().isNull() : image_.hasAlphaChannel())
        return {};
    // The scaled copy may end a pixel short of its rounded edge.
    return contentBounds().adjusted(0, 0, -2 / scaleX(), -2 / scaleY());
}

void Bitmap::paint(QPainter& painter) const {
    const QImage& pixels = shared_ ? shared_->pixelsFor(const_cast<Bitmap&>(*this)) : image_;
    if (!cache_) cache_ = std::make_unique<RasterCache>();
    cache_->drawImage(painter, contentBounds(), pixels);
}

}  // namespace platform

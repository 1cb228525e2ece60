#include "platform/display/bitmap.h"

namespace platform {

void Bitmap::setImage(QImage image) {
    image_ = std::move(image);
    cache_.clear();
    invalidate();
}

QRectF Bitmap::opaqueBounds() const {
    if (image_.hasAlphaChannel()) return {};
    // The scaled copy may end a pixel short of its rounded edge.
    return contentBounds().adjusted(0, 0, -2 / scaleX(), -2 / scaleY());
}

void Bitmap::paint(QPainter& painter) const {
    cache_.drawImage(painter, contentBounds(), image_);
}

}  // namespace platform

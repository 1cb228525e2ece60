#include "platform/display/shared_picture.h"

#include "platform/display/bitmap.h"

namespace platform {

SharedPicture::SharedPicture(QImage pixels, Remake remake)
    : pixels_(std::move(pixels)),
      size_(pixels_.size()),
      hasAlpha_(pixels_.hasAlphaChannel()),
      remake_(std::move(remake)) {
    if (!pixels_.isNull()) hold(pixels_.sizeInBytes());
}

const QImage& SharedPicture::pixelsFor(Bitmap& viewer) {
    if (!pixels_.isNull()) {
        touch();
        return pixels_;
    }
    waiting_.emplace_back(&viewer);
    if (remake_ && !std::exchange(remaking_, true)) {
        remake_([picture = weak_from_this()](const QImage& pixels) {
            if (const auto alive = picture.lock()) alive->arrived(pixels);
        });
    }
    return pixels_;
}

void SharedPicture::giveBack() {
    pixels_ = {};
}

void SharedPicture::arrived(const QImage& pixels) {
    remaking_ = false;
    // Pixels of another size would no longer fit the bitmaps' layout; they stay away.
    if (pixels.size() != size_) return;
    pixels_ = pixels;
    hold(pixels_.sizeInBytes());
    for (const Weak<Bitmap>& viewer : std::exchange(waiting_, {})) {
        if (viewer) viewer->pixelsArrived();
    }
}

}  // namespace platform

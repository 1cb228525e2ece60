#include "platform/display/shared_picture.h"

#include "platform/display/bitmap.h"

namespace platform {

SharedPicture::SharedPicture(QImage pixels, Remake remake, QSizeF natural)
    : pixels_(std::move(pixels)),
      size_(pixels_.size()),
      natural_(natural),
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
        remake_([picture = weak_from_this()](const QImage& pixels, QSizeF natural) {
            if (const auto alive = picture.lock()) alive->arrived(pixels, natural);
        });
    }
    return pixels_;
}

void SharedPicture::giveBack() {
    pixels_ = {};
}

void SharedPicture::arrived(const QImage& pixels, QSizeF natural) {
    remaking_ = false;
    if (pixels.isNull()) return;
    // Pixels of another size, as of a picture that has changed, are taken as they come; the bitmaps that
    // wait for them are laid out for them again.
    pixels_ = pixels;
    size_ = pixels_.size();
    hasAlpha_ = pixels_.hasAlphaChannel();
    if (!natural.isEmpty()) natural_ = natural;
    hold(pixels_.sizeInBytes());
    for (const Weak<Bitmap>& viewer : std::exchange(waiting_, {})) {
        if (viewer) viewer->pixelsArrived();
    }
}

}  // namespace platform

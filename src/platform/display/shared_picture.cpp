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

void SharedPicture::addViewer(Bitmap& viewer) {
    if (viewers_.size() >= 2 * viewersSwept_ + 8) {
        std::erase_if(viewers_, [](const Weak<Bitmap>& seen) { return !seen; });
        viewersSwept_ = viewers_.size();
    }
    viewers_.emplace_back(&viewer);
}

void SharedPicture::giveBack() {
    pixels_ = {};
}

void SharedPicture::arrived(const QImage& pixels, QSizeF natural) {
    remaking_ = false;
    if (pixels.isNull()) return;
    // Pixels of another size, as of a picture that has changed, are taken as they come, and all that show
    // them are laid out for them again, also those that did not wait, as on a page that is covered.
    const bool resized = pixels.size() != size_ || (!natural.isEmpty() && natural != natural_);
    pixels_ = pixels;
    size_ = pixels_.size();
    hasAlpha_ = pixels_.hasAlphaChannel();
    if (!natural.isEmpty()) natural_ = natural;
    hold(pixels_.sizeInBytes());
    std::vector<Weak<Bitmap>> told = std::exchange(waiting_, {});
    if (resized) told = viewers_;
    for (const Weak<Bitmap>& viewer : told) {
        if (viewer) viewer->pixelsArrived();
    }
}

}  // namespace platform

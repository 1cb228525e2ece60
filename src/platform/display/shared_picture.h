#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/pixel_budget.h"
#include "platform/value/object.h"

namespace platform {

class Bitmap;

/// Decoded pixels that any number of bitmaps show, held within the pixel budget. Once the budget has taken
/// them back, the next bitmap that draws them has them made again, and every bitmap that asked repaints when
/// they are back.
class SharedPicture : public std::enable_shared_from_this<SharedPicture>, private PixelBudget::Holder {
public:
    /// Makes the pixels again and hands them to `done` in a later turn; a null image when it cannot.
    using Remake = std::function<void(std::function<void(const QImage&)> done)>;

    SharedPicture(QImage pixels, Remake remake);
    ~SharedPicture() override { leave(); }

    /// The pixels, or a null image while they are being made again, which asking starts.
    const QImage& pixelsFor(Bitmap& viewer);
    /// The pixels as they are now, without asking for them back.
    const QImage& pixels() const { return pixels_; }
    /// Known also while the pixels are away.
    QSize pixelSize() const { return size_; }
    bool hasAlphaChannel() const { return hasAlpha_; }

private:
    void giveBack() override;
    void arrived(const QImage& pixels);

    QImage pixels_;
    QSize size_;
    bool hasAlpha_ = false;
    Remake remake_;
    bool remaking_ = false;
    std::vector<Weak<Bitmap>> waiting_;
};

}  // namespace platform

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
/// they are back; when they come back at another size, every bitmap that shows them is laid out again.
class SharedPicture : public std::enable_shared_from_this<SharedPicture>, private PixelBudget::Holder {
public:
    /// Makes the pixels again and hands them to `done` in a later turn, with what they stand for now; a null
    /// image when it cannot.
    using Remade = std::function<void(const QImage& pixels, QSizeF natural)>;
    using Remake = std::function<void(Remade done)>;

    /// `natural` is what the pixels stand for in the units of the bitmaps that show them, as the whole of a
    /// picture decoded smaller; empty for their own size.
    SharedPicture(QImage pixels, Remake remake, QSizeF natural = {});
    ~SharedPicture() override { leave(); }

    /// The pixels, or a null image while they are being made again, which asking starts.
    const QImage& pixelsFor(Bitmap& viewer);
    /// Called by each bitmap that shows the pixels.
    void addViewer(Bitmap& viewer);
    /// The pixels as they are now, without asking for them back.
    const QImage& pixels() const { return pixels_; }
    /// Known also while the pixels are away.
    QSize pixelSize() const { return size_; }
    QSizeF naturalSize() const { return natural_; }
    bool hasAlphaChannel() const { return hasAlpha_; }

private:
    void giveBack() override;
    void arrived(const QImage& pixels, QSizeF natural);

    QImage pixels_;
    QSize size_;
    QSizeF natural_;
    bool hasAlpha_ = false;
    Remake remake_;
    bool remaking_ = false;
    std::vector<Weak<Bitmap>> waiting_;
    std::vector<Weak<Bitmap>> viewers_;
    /// How many viewers were left when those gone were last swept out.
    std::size_t viewersSwept_ = 0;
};

}  // namespace platform

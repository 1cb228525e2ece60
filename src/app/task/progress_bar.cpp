/*
 * Paints a rounded bar and, over it, a second one whose width is the fraction held in scale_.
 * setValue() stores the fraction and repaints at once, while setScale() only stores it.
 */
#include "app/task/progress_bar.h"

#include <cmath>

namespace yumo::task {
namespace {

constexpr double kCornerShare = 3;

}  // namespace

ProgressBar::ProgressBar() {
    setCornerRadius(kCornerShare * Theme::cornerRadius);
}

void ProgressBar::setValue(const Value& value) {
    const double number = value.isNumber() ? value.toNumber() : 0;
    // NaN would pass as a number and spoil the width, so it counts as empty.
    scale_ = std::isnan(number) ? 0 : number;
    drawSkin();
}

void ProgressBar::_drawSkin(const SkinColors& /*colors*/) {
    const platform::Corners corners = cornerRadius();
    const double alpha = backgroundAlpha();
    graphics()
        .clear()
        .setStroke({0, backgroundColor(), alpha})
        .setFill({backgroundColor(), alpha})
        .drawRoundRect({0, 0, width(), height()}, corners);
    // A fraction of 0.25 on a bar 200 wide fills 50.
    if (scale_ == 0) return;
    graphics()
        .setStroke({0, innerColor_, alpha})
        .setFill({innerColor_, 1})
        .drawRoundRect({0, 0, scale_ * width(), height()}, corners);
}

}  // namespace yumo::task

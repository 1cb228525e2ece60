/*
 * Draws the veil over a wheel: two strips that fade towards the band in the middle, then the
 * band's two lines. Each drawing first derives `y1_` and `y2_` from the present height; the wheel
 * places its rows by them, so they are only as fresh as the last drawing.
 */
#include "framework/component/choser_mask.h"

#include "framework/reflect/describe.h"

namespace kelo {
namespace {

constexpr Color kFadeColor = 0xFFFFFF;
constexpr double kOutlineAlpha = 0.5;

}  // namespace

const ClassInfo& ChoserMask::staticClass() {
    static const ClassInfo info = Describe<ChoserMask, UIComponent>("kelo.framework.component.ChoserMask")
                                      .property("y1", &ChoserMask::y1)
                                      .property("y2", &ChoserMask::y2);
    return info;
}

ChoserMask::ChoserMask() {
    setBackgroundColor(kFadeColor);
    setBackgroundAlpha(kOutlineAlpha);
}

void ChoserMask::_drawSkin(const SkinColors& colors) {
    // With a component height of 40, a mask 280 high has its band from 120 to 160.
    y1_ = (height() - Theme::componentHeight) / 2;
    y2_ = (height() + Theme::componentHeight) / 2;

    graphics().clear().setStroke({1, colors.background.color, colors.background.alpha});
    drawFade(0, y1_, colors.background.color, true);
    drawFade(y2_, height(), colors.background.color, false);
    graphics()
        .clearFill()
        .setStroke({borderSize(), colors.border.color, colors.border.alpha})
        .drawLine({0, y1_}, {width(), y1_})
        .drawLine({0, y2_}, {width(), y2_});
}

void ChoserMask::drawFade(double top, double bottom, Color color, bool opaqueAtTop) {
    const double topAlpha = opaqueAtTop ? 1 : 0;
    // The gradient spans the whole mask, not the strip, so at 120 of 280 the upper strip still has
    // an alpha of about 0.57.
    graphics()
        .setGradientFill({{0, 0}, {0, height()}, {{0, {color, topAlpha}}, {1, {color, 1 - topAlpha}}}})
        .drawRect({0, top, width(), bottom - top});
}

}  // namespace kelo

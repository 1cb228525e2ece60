#include "framework/component/menu_icon.h"

#include "framework/reflect/describe.h"

namespace kelo {
namespace {

/// Kept free below the circle, whatever its radius.
constexpr double kCaptionRoom = 38;

}  // namespace

const ClassInfo& MenuIcon::staticClass() {
    using C = MenuIcon;
    static const ClassInfo info =
        Describe<C, Icon>("kelo.framework.component.MenuIcon")
            .property(prop::circleRadius, &C::circleRadius, &C::setCircleRadius, &C::circleRadius_)
            .property("keepVisible", &C::keepVisible, &C::setKeepVisible);
    return info;
}

QPointF MenuIcon::circleCentre() const {
    if (direction() == IconDirection::Bottom) return {width() / 2, (height() - kCaptionRoom) / 2};
    return {(direction() == IconDirection::Right ? height() : width()) / 2, height() / 2};
}

void MenuIcon::_drawSkin(const SkinColors& colors) {
    graphics()
        .clear()
        .setStroke({borderSize(), colors.border.color, border() ? colors.border.alpha : 0})
        .setFill(colors.background)
        .drawCircle(circleCentre(), circleRadius());
}

void MenuIcon::beginMouseOut() {
    showFontColor(fontColor(), fontAlpha());
    textField().setText(QString(textField().text()));
    drawSkin();
}

}  // namespace kelo

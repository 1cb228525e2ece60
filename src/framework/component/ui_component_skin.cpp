#include "framework/component/ui_component.h"

namespace kelo {

void UIComponent::drawSkin() {
    _drawSkin({{backgroundColor(), backgroundAlpha()}, {borderColor(), borderAlpha()}});
}

void UIComponent::_drawSkin(const SkinColors& colors) {
    graphics().clear();
    if (!background() && !border()) return;
    drawBox({0, 0, width(), height()}, colors, border());
    if (designMode_ > 0) setDesignModeFilters();
}

void UIComponent::drawBox(const QRectF& box, const SkinColors& colors, bool framed, bool roundJoins) {
    platform::Graphics& surface = graphics().clearFill().clearStroke();
    const double inset = framed ? borderSize() / 2 : 0;
    if (background()) surface.setFill(colors.background);
    if (framed) {
        surface.setStroke({borderSize(), colors.border.color, colors.border.alpha, true, roundJoins});
    }
    surface.drawRoundRect(box.adjusted(inset, inset, -inset, -inset), cornerRadius())
        .clearFill()
        .clearStroke();
}

}  // namespace kelo

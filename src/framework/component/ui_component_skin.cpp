/*
 * Paints a component's background and border as one rounded rectangle on its own graphics.
 * drawSkin supplies the colours, _drawSkin wipes the old picture first, so switching both parts
 * off leaves nothing behind, and drawBox works out the geometry.
 */
#include <algorithm>
#include <cmath>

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
    if ((!background() && !framed) || box.isEmpty()) return;
    // Without a border the fill is framed by a line of its own colour, one wide.
    const double line = framed ? borderSize() : 1;
    const platform::Fill& lineColor = framed ? colors.border : colors.background;
    // The line's width comes off each dimension. For a box 100 wide, a border of 3 gives an inset
    // of 1 and a width of 97, and a border of 1 gives 0 and 99.
    const double inset = std::floor(line / 2);
    if (background()) surface.setFill(colors.background);
    surface.setStroke({line, lineColor.color, lineColor.alpha, true, roundJoins, true});
    const QRectF framedBox(box.x() + inset, box.y() + inset, std::max(0.0, box.width() - line),
                           std::max(0.0, box.height() - line));
    surface.drawRoundRect(framedBox, cornerRadius()).clearFill().clearStroke();
}

}  // namespace kelo

/*
 * Draws a rounded square with a chevron inside, sized by the shorter side of the component and
 * centred in it.
 */
#include "app/course/table/arrows.h"

#include "app/palette.h"
#include "framework/reflect/describe.h"

namespace yumo::course::table {
namespace {

constexpr double kLine = 3;

}  // namespace

const ClassInfo& Arrows::staticClass() {
    static const ClassInfo info = Describe<Arrows, UIComponent>("kelo.yumo.course.table.Arrows");
    return info;
}

void Arrows::_drawSkin(const SkinColors& colors) {
    UIComponent::_drawSkin(colors);
    const double side = std::min(width(), height());
    const double line = scaled(kLine);
    // Moved in by one line width on each side, so that the stroke is not cut off at the edges.
    const QRectF box((width() - side) / 2 + line, (height() - side) / 2 + line, side - 2 * line,
                     side - 2 * line);
    const double reach = box.width() / 6;
    // In a 60 square with a line of 3 the box is 54 and reach is 9: "right" puts the tip at 39 and
    // the tail at 21. Any other direction is drawn as left.
    const double tip = direction_ == "right" ? box.center().x() + reach : box.center().x() - reach;
    const double tail = direction_ == "right" ? tip - 2 * reach : tip + 2 * reach;
    graphics()
        .setStroke({line, palette::white})
        .drawRoundRect(box, platform::Corners::all(line * 2))
        .drawPolyline({{tail, box.center().y() - 2 * reach},
                       {tip, box.center().y()},
                       {tail, box.center().y() + 2 * reach}})
        .clearStroke();
}

}  // namespace yumo::course::table

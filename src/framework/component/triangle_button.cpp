#include "framework/component/triangle_button.h"

#include "framework/reflect/describe.h"

namespace kelo {
namespace {

/// The triangle's upright edge: its share of the height, and its place along the width.
constexpr double kEdgeShare = 0.4;
constexpr double kEdgePlace = 17.0 / 21;

}  // namespace

const ClassInfo& TriangleButton::staticClass() {
    static const ClassInfo info = Describe<TriangleButton, Label>("kelo.framework.component.TriangleButton");
    return info;
}

void TriangleButton::_drawSkin(const SkinColors& colors) {
    Label::_drawSkin(colors);
    const double half = kEdgeShare * height() / 2;
    const double left = kEdgePlace * width();
    const double middle = height() / 2;
    graphics()
        .setFill({fontColor()})
        .drawPolygon({{left, middle - half}, {left + half, middle}, {left, middle + half}});
}

}  // namespace kelo

#include "framework/component/media_button.h"

#include "framework/reflect/describe.h"
#include "framework/tools/graphics_tool.h"

namespace kelo {
namespace {

constexpr double kDash = 8;
constexpr double kDashGap = 4;

}  // namespace

const ClassInfo& MediaButton::staticClass() {
    static const ClassInfo info = Describe<MediaButton, UIComponent>("kelo.framework.component.MediaButton");
    return info;
}

void MediaButton::_drawSkin(const SkinColors& colors) {
    UIComponent::_drawSkin(colors);
    const double w = width();
    const double h = height();
    platform::Graphics& surface = graphics().setStroke({borderSize(), borderColor(), borderAlpha()});
    for (const double y : {0.0, h}) {
        GraphicsTool::drawHorizontalDashedLine(surface, scaled(kDash), scaled(kDashGap), 0, w, y);
    }
    for (const double x : {0.0, w}) {
        GraphicsTool::drawVerticalDashedLine(surface, scaled(kDash), scaled(kDashGap), 0, h, x);
    }
    surface.setStroke({2 * borderSize(), borderColor(), borderAlpha()})
        .drawLine({w / 4, h / 2}, {3 * w / 4, h / 2})
        .drawLine({w / 2, h / 4}, {w / 2, 3 * h / 4});
}

}  // namespace kelo

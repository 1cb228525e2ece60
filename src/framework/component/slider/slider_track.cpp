/*
 * Draws a slider's line as coloured rectangles laid end to end, measured along the track and
 * turned by `oriented` to suit its direction.
 */
#include "framework/component/slider/slider_track.h"

#include <algorithm>

#include "framework/reflect/describe.h"

namespace kelo {

const ClassInfo& SliderTrack::staticClass() {
    using C = SliderTrack;
    static const ClassInfo info = Describe<C, UIComponent>("kelo.framework.component.slider.SliderTrack")
                                      .property("direction", &C::direction, &C::setDirection, &C::direction_);
    return info;
}

void SliderTrack::drawTrack(double position1, double position2, Color color1, Color color2, Color color3) {
    // A second position before the first is raised to it: 30 and 20 become 30 and 30, an empty
    // middle zone.
    position2 = std::max(position1, position2);
    graphics().clear();
    drawZone(0, position1, color1);
    drawZone(position1, position2, color2);
    // At the track's end this zone has no length but still has a stroke, which in `color3` would
    // show at the tip.
    drawZone(position2, length(), position2 == length() ? color2 : color3);
}

void SliderTrack::drawZone(double from, double to, Color color) {
    const QRectF zone(oriented(direction(), {from, 0}), oriented(direction(), {to, kThickness}));
    graphics().setFill({color}).setStroke({1, color}).drawRect(zone);
}

}  // namespace kelo

/*
 * Draws the round handle of a slider and makes it draggable. It knows nothing of values: the
 * slider sets its drag handlers and bounds, moves it, and picks its colour through `drawThumb`.
 */
#include "framework/component/slider/slider_thumb.h"

#include "framework/reflect/describe.h"

namespace kelo {
namespace {

constexpr Color kRestingColor = 0xE9E9E9;
constexpr Color kHoveredColor = 0xA6A6A6;
constexpr Color kDraggedColor = 0x737373;

Color colorFor(SliderThumb::State state) {
    if (state == SliderThumb::State::MouseOut) return kRestingColor;
    // States other than `MouseOut` and `MouseOver`, such as `DragStart`, get the dragged colour.
    return state == SliderThumb::State::MouseOver ? kHoveredColor : kDraggedColor;
}

}  // namespace

const ClassInfo& SliderThumb::staticClass() {
    using C = SliderThumb;
    static const ClassInfo info = Describe<C, UIComponent>("kelo.framework.component.slider.SliderThumb")
                                      .property("direction", &C::direction, &C::setDirection, &C::direction_);
    return info;
}

SliderThumb::SliderThumb() {
    setAutoDrag(true);
    setMouseDragEnabled(true);
    // The touch has started the drag by now, so nothing else stops the same finger's mouse press.
    setMouseDown([](UIComponent&, PointerEvent& event) { event.stopPropagation(); });
}

void SliderThumb::drawThumb(State state, double alpha) {
    const Color color = colorFor(state);
    const double radius = kDiameter / 2;
    graphics().clear().setFill({color, alpha}).setStroke({1, color, alpha});
    // The centre lies one radius in from the top left corner, which is why the slider takes a
    // radius off when it centres the thumb across the track.
    graphics().drawCircle({radius, radius}, radius);
}

}  // namespace kelo

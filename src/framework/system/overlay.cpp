/*
 * Gives the layers above the screens their common start, hidden behind a veil, and lays them out
 * again when their size changes. The veil is the component's own background.
 */
#include "framework/system/overlay.h"

namespace kelo {

Overlay::Overlay(platform::Fill veil) {
    setVisible(false);
    setBackgroundColor(veil.color);
    setBackgroundAlpha(veil.alpha);
}

bool Overlay::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    layout();
    return true;
}

void Overlay::castShadow() {
    setDropShadow(
        platform::DropShadow{.distance = scaled(8), .blur = scaled(30), .angleDegrees = 45, .alpha = 0.3});
}

void Overlay::onVeilTap(std::function<void()> action) {
    setClick([action = std::move(action)](UIComponent& layer, PointerEvent& event) {
        // A tap on something inside the layer has that as its target, so only a tap that hit the
        // layer itself runs the action.
        if (&event.target() == &layer) action();
    });
}

}  // namespace kelo

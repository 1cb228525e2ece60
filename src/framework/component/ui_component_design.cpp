#include "framework/component/i_design.h"
#include "framework/component/ui_component.h"

// The component's side of a visual designer.
namespace kelo {
namespace {

constexpr platform::Stroke kOutline{1, 0x0000FF, 0.5};

}  // namespace

IDesign* UIComponent::design() const {
    return design_.get();
}

void UIComponent::setDesign(IDesign* host) {
    design_ = host;
}

void UIComponent::setDesignMode(int level) {
    designMode_ = level;
    if (level == 1 || level == 2) {
        setInputEnabled(false);
    } else if (enabled()) {
        setEnabled(true);
    }
    drawSkin();
}

void UIComponent::setDesignModeFilters() {
    if (designMode_ != 2 && designMode_ != 3) return;
    graphics().clearFill().setStroke(kOutline).drawRect({-2, -2, width() + 3, height() + 3}).clearStroke();
}

}  // namespace kelo

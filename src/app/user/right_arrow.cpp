/*
 * Shows a component with an arrow image at its right end. Both are made once, at the first
 * refresh, from the public fields, which must therefore be set before it; later refreshes and size
 * changes only place them again.
 */
#include "app/user/right_arrow.h"

#include "app/tool.h"
#include "framework/reflect/reflect.h"

namespace yumo::user {
namespace {

constexpr double kArrowWidth = 34;

}  // namespace

RightArrow::RightArrow() {
    setBackground(false);
}

void RightArrow::refresh() {
    UIComponent::refresh();
    if (!built_) {
        built_ = true;
        componentUI_ = Reflect::reflect<UIComponent>(component);
        arrow_ = Tool::createImage2(arrowPath, scaled(kArrowWidth), height(), 0, 0, {}, this);
    }
    layout();
}

bool RightArrow::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    // Until the first refresh there is no arrow to place, and that refresh does the layout itself.
    if (built_) layout();
    return true;
}

void RightArrow::layout() {
    const double arrowWidth = scaled(kArrowWidth);
    arrow_->sizeChange(arrowWidth, height());
    arrow_->moveTo(width() - arrowWidth, 0);
    if (!componentUI_) return;
    // The component gets what the arrow leaves: of a width of 115, 115 - 34 = 81.
    componentUI_->setSize(width() - arrowWidth, height());
    if (!componentUI_->parent()) attach(*componentUI_);
}

}  // namespace yumo::user

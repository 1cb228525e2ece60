#include "framework/component/ui_component.h"

#include <algorithm>
#include <cmath>

#include "framework/system/application.h"
#include "platform/display/stage.h"

// Lifecycle, size, children and tree.
namespace kelo {
namespace {

constexpr double kDisabledAlpha = 0.7;

std::optional<double> toSize(double size) {
    if (std::isnan(size)) return std::nullopt;
    return std::max(size, 0.0);
}

bool changeSize(std::optional<double>& field, double present, double wanted) {
    const std::optional<double> size = toSize(wanted);
    if (size ? *size == present : !field) return false;
    field = size;
    return true;
}

}  // namespace

void UIComponent::refresh() {
    drawSkin();
}

void UIComponent::destory() {
    destroyed_ = true;
    graphics().clear();
    clearAllEvent();
    clearChildren();
}

void UIComponent::setWidth(double width) {
    width_ = toSize(width);
}

void UIComponent::setHeight(double height) {
    height_ = toSize(height);
}

void UIComponent::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

bool UIComponent::setW(double width) {
    return changeSize(width_, this->width(), width);
}

bool UIComponent::setH(double height) {
    return changeSize(height_, this->height(), height);
}

bool UIComponent::sizeChange(double width, double height) {
    const bool widthChanged = setW(width);
    if (!setH(height) && !widthChanged) return false;
    drawSkin();
    if (UIComponent* parent = getParent()) parent->childResized();
    return true;
}

void UIComponent::setEnabled(bool enabled) {
    setInputEnabled(designMode_ == 0 ? enabled : designMode_ >= 3);
    enabled_ = enabled;
    setAlpha(enabled || designMode_ > 0 ? 1 : kDisabledAlpha);
}

void UIComponent::setInputEnabled(bool enabled) {
    setMouseEnabled(enabled);
    setMouseChildren(enabled);
}

void UIComponent::setFocus() {
    if (platform::Stage* screen = stage()) screen->setFocus(this);
}

void UIComponent::loopExecute(const Handler& fun) {
    for (int index = numChildren() - 1; index >= 0; --index) visitChild(fun, index);
}

void UIComponent::loopExecute2(const Handler& fun) {
    for (int index = 0; index < numChildren(); ++index) visitChild(fun, index);
}

void UIComponent::visitChild(const Handler& fun, int index) {
    auto* child = index < numChildren() ? dynamic_cast<UIComponent*>(&getChildAt(index)) : nullptr;
    if (!child) return;
    if (const Value& named = fun.toValue(); named.isText()) {
        child->classInfo().bindMethod(named.toString(), *child).call();
    } else if (const Function function = named.toFunction(); function.parameterCount() == 2) {
        function.call({*child, index});
    } else {
        function.call({*child});
    }
}

void UIComponent::clearChildren() {
    clearChildrenFromTo(0, numChildren());
}

void UIComponent::clearChildrenFromTo(int startIndex, int endIndex) {
    loopExecute([&](UIComponent& child, int index) {
        if (index < startIndex || index >= endIndex) return;
        removeChildAt(index);
        child.destory();
    });
}

UIComponent* UIComponent::getParent() const {
    auto* component = dynamic_cast<UIComponent*>(parent());
    return component && component->isContentLayer() ? component->getParent() : component;
}

Ref<Application> UIComponent::application() {
    return enclosing<Application>(*this);
}

bool UIComponent::containTest(const UIComponent* ui) const {
    for (const UIComponent* step = this; step; step = step->getParent()) {
        if (step == ui) return true;
    }
    return false;
}

std::optional<double> UIComponent::unlessNaN(double number) {
    if (std::isnan(number)) return std::nullopt;
    return number;
}

}  // namespace kelo

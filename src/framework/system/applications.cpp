/*
 * Keeps the screen stacks as children in the order they were added. `add` and `show` hide all of
 * them before one comes up, `currentApp` finds the one still visible, and a weak pointer to the
 * layer serves `current`.
 */
#include "framework/system/applications.h"

#include "framework/system/application.h"

namespace kelo {
namespace {

Weak<Applications> layer;

}  // namespace

Applications::Applications() {
    if (layer) throw Error("不能重复初始化Applications");
    layer = this;
}

Applications& Applications::current() {
    return *layer;
}

Application* Applications::currentApp() const {
    const std::vector<Application*> stacks = childrenOf<Application>();
    for (auto stack = stacks.rbegin(); stack != stacks.rend(); ++stack) {
        if ((*stack)->visible()) return *stack;
    }
    return nullptr;
}

void Applications::add(Application& stack) {
    // A stack that arrives hidden leaves the one on screen as it is.
    if (stack.visible()) hideAll();
    addChild(stack);
}

void Applications::show(Application& stack) {
    hideAll();
    stack.setVisible(true);
}

void Applications::close(Application& stack) {
    // A stack that lies elsewhere, or was removed before, is left alone. No other stack is shown
    // in its place, so `currentApp` is null after the visible one goes, until the next `show` or
    // `add`.
    if (stack.parent() == this) removeChild(stack);
}

void Applications::hideAll() {
    for (UIComponent* stack : childrenOf()) stack->setVisible(false);
}

}  // namespace kelo

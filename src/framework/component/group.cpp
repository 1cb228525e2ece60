/*
 * Pushes its own width and height onto its children on refresh, and again whenever the base class
 * accepts a new size; when the base returns false, the children are left as they are.
 */
#include "framework/component/group.h"

#include "framework/reflect/describe.h"

namespace kelo {

const ClassInfo& Group::staticClass() {
    static const ClassInfo info =
        Describe<Group, UIComponent>("kelo.framework.component.Group").method("layout", &Group::layout);
    return info;
}

void Group::refresh() {
    UIComponent::refresh();
    layout();
}

bool Group::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    layout();
    return true;
}

void Group::layout() {
    loopExecute([this](UIComponent& child) { child.sizeChange(width(), height()); });
}

}  // namespace kelo

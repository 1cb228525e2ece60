/*
 * Places one child at a time in a row, starting from the right edge of the child before it, so
 * children must be placed in index order.
 */
#include "framework/component/h_group.h"

#include <algorithm>

#include "framework/reflect/describe.h"

namespace kelo {

const ClassInfo& HGroup::staticClass() {
    static const ClassInfo info = Describe<HGroup, LinearGroup>("kelo.framework.component.HGroup")
                                      .property(prop::verticalAlign, &HGroup::verticalAlign,
                                                &HGroup::setVerticalAlign, &HGroup::verticalAlign_);
    return info;
}

void HGroup::setChildXY(int index) {
    UIComponent& child = componentAt(index);
    const double y = verticalAlign() == VAlign::None
                         ? child.y()
                         : alignedOffset(verticalAlign(), displayAreaHeight() - child.height());
    // The clamp holds for None too: a child at y -5 moves to 0.
    child.moveTo(index == 0 ? 0 : componentAt(index - 1).rightEdge() + gap(), std::max(0.0, y));
}

}  // namespace kelo

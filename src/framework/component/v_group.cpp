/*
 * Lays out a vertical stack, where setChildXY places each child below the one before it.
 */
#include "framework/component/v_group.h"

#include <algorithm>

#include "framework/reflect/describe.h"

namespace kelo {

const ClassInfo& VGroup::staticClass() {
    static const ClassInfo info = Describe<VGroup, LinearGroup>("kelo.framework.component.VGroup")
                                      .property(prop::horizontalAlign, &VGroup::horizontalAlign,
                                                &VGroup::setHorizontalAlign, &VGroup::horizontalAlign_);
    return info;
}

void VGroup::setChildXY(int index) {
    UIComponent& child = componentAt(index);
    const double x = horizontalAlign() == HAlign::None
                         ? child.x()
                         : alignedOffset(horizontalAlign(), displayAreaWidth() - child.width());
    // The child before must already be in place, so indexes go upwards. With a bottom edge at 30
    // and a gap of 5, the next child starts at 35. A child too wide for the area starts at 0 and
    // not left of it.
    child.moveTo(std::max(0.0, x), index == 0 ? 0 : componentAt(index - 1).bottomEdge() + gap());
}

}  // namespace kelo

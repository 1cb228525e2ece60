#include "framework/component/linear_group.h"

#include "framework/reflect/describe.h"

namespace kelo {

const ClassInfo& LinearGroup::staticClass() {
    static const ClassInfo info =
        Describe<LinearGroup, Container>("kelo.framework.component.LinearGroup")
            .property(prop::gap, &LinearGroup::gap, &LinearGroup::setGap, &LinearGroup::gap_);
    return info;
}

void LinearGroup::layout() {
    refreshChildXY();
    Container::layout();
}

void LinearGroup::placeChildren(int first, int last) {
    for (int index = first; index <= last && index < numChildren() && !invalidate(); ++index)
        setChildXY(index);
}

}  // namespace kelo

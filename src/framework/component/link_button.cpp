#include "framework/component/link_button.h"

#include "framework/reflect/describe.h"

namespace kelo {

const ClassInfo& LinkButton::staticClass() {
    static const ClassInfo info = Describe<LinkButton, Text>("kelo.framework.component.LinkButton");
    return info;
}

}  // namespace kelo

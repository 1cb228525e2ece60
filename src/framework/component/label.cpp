#include "framework/component/label.h"

#include "framework/reflect/describe.h"

namespace kelo {

const ClassInfo& Label::staticClass() {
    static const ClassInfo info = Describe<Label, Text>("kelo.framework.component.Label");
    return info;
}

}  // namespace kelo

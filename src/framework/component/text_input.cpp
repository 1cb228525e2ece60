#include "framework/component/text_input.h"

#include "framework/reflect/describe.h"

namespace kelo {

const ClassInfo& TextInput::staticClass() {
    using C = TextInput;
    static const ClassInfo info =
        Describe<C, Text>("kelo.framework.component.TextInput")
            .property(prop::signStyle, &C::signStyle, &C::setSignStyle, &C::signStyle_);
    return info;
}

void TextInput::refresh() {
    if (signStyle()) setBorder(false);
    Text::refresh();
}

void TextInput::_drawSkin(const SkinColors& colors) {
    Text::_drawSkin(colors);
    if (!signStyle()) return;
    graphics().setFill(colors.border).drawRect({0, height() - borderSize(), width() + 1, borderSize()});
}

}  // namespace kelo

/*
 * Copies the four font settings to a `Text`, using the defaults of that moment for those unset.
 */
#include "framework/component/font_properties.h"

#include "framework/component/text.h"

namespace kelo {

void FontProperties::applyFontTo(Text& text) const {
    text.setFontFamily(fontFamily());
    text.setFontSize(fontSize());
    text.setFontColor(fontColor());
    text.setFontAlpha(fontAlpha());
}

}  // namespace kelo

#include "framework/icon/base_icon.h"

namespace kelo {

BaseIcon::BaseIcon() : BaseIcon(Design()) {}

BaseIcon::BaseIcon(const Design& design) : design_(design) {
    BaseIcon::draw();
}

void BaseIcon::draw() {
    graphics().clear();
    if (!background()) return;
    graphics()
        .setStroke({1, backgroundColor(), backgroundAlpha()})
        .setFill({backgroundColor(), backgroundAlpha()})
        .drawRect({0, 0, design_.width, design_.height})
        .clearFill();
}

}  // namespace kelo

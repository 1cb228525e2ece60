#pragma once

#include "framework/component/ui_component.h"

namespace kelo {

class Container;

/// The thin bars that show where a container is while it is scrolled.
class Scroll : public UIComponent {
public:
    void draw(const Container& container);
    void drawSkin() override {}

private:
    double thickness_ = scaled(3);
};

}  // namespace kelo

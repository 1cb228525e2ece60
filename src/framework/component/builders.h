#pragma once

#include "framework/component/handler.h"

namespace kelo {

class Image;
class UIComponent;

/// Factories that the framework shares with the screens. Sizes are in screen units.
namespace builders {

/// A picture stretched to its box, refreshed, and appended to `parent` when there is one.
Image& createImage(const Value& source, double width, double height, double x, double y, UIComponent* parent,
                   const Handler& click = {});

/// A coloured strip, not added anywhere yet. `left` and `right` leave its ends empty.
UIComponent& createGapUI(Color color, double width, double height, double alpha = 1, double x = 0,
                         double y = 0, double left = 0, double right = 0);

}  // namespace builders
}  // namespace kelo

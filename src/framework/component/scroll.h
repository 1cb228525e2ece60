#pragma once

#include "framework/system/theme.h"
#include "platform/display/layer.h"

namespace kelo {

class Container;

/// The thin bars that show where a container is while it is scrolled. A plain layer over the content: it
/// holds nothing but the bars that it draws, and leaves every touch to the container.
class Scroll : public platform::Layer {
public:
    /// Draws the bars along the container's right and bottom edges.
    void draw(const Container& container);

private:
    double thickness_ = scaled(3);
};

}  // namespace kelo

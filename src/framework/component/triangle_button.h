#pragma once

#include "framework/component/label.h"

namespace kelo {

/// A label with a small triangle in the font colour that points right.
class TriangleButton : public Label {
    KELO_CLASS

protected:
    void _drawSkin(const SkinColors& colors) override;
};

}  // namespace kelo

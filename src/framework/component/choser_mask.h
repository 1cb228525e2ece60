#pragma once

#include "framework/component/ui_component.h"

namespace kelo {

/// Lies over the rows of a wheel: two lines mark the selection band, and the rows beyond it fade out.
class ChoserMask : public UIComponent {
    KELO_CLASS

public:
    ChoserMask();

    /// The top and the bottom line of the band; 0 until the mask is drawn.
    double y1() const { return y1_; }
    double y2() const { return y2_; }

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    void drawFade(double top, double bottom, Color color, bool opaqueAtTop);

    double y1_ = 0;
    double y2_ = 0;
};

}  // namespace kelo

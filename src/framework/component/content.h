#pragma once

#include "framework/component/ui_component.h"

namespace kelo {

/// The inner layer of a `Container`, which holds its children. Its clear fill lets a drag begin anywhere.
class Content : public UIComponent {
public:
    Content() {
        setSize(1, 1);
        setBackgroundAlpha(0);
    }

    /// The container sizes this layer in its own layout, which therefore need not run again.
    bool sizeChange(double width, double height) override {
        const bool widthChanged = setW(width);
        if (!setH(height) && !widthChanged) return false;
        drawSkin();
        return true;
    }

protected:
    bool isContentLayer() const override { return true; }
};

}  // namespace kelo

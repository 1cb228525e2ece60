#pragma once

#include "framework/component/ui_component.h"

namespace kelo {

/// The add button of a `MediaTable`: a plus sign in a dashed frame.
class MediaButton : public UIComponent {
    KELO_CLASS

public:
    MediaButton() { setBorderSize(scaled(kLineWidth)); }

    Color borderColor() const override { return borderColor_.value_or(kLineColor); }

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    static constexpr double kLineWidth = 4;
    static constexpr Color kLineColor = 0xCCCCCC;
};

}  // namespace kelo

#pragma once

#include "framework/component/text.h"

namespace kelo {

/// A text button: white on blue, and black on light grey while pressed. Its value is its caption.
class LinkButton : public Text {
    KELO_CLASS

public:
    LinkButton() { setMouseOverrideEffect(true); }

    double width() const override { return width_.value_or(kWidth); }
    Color fontColor() const override { return fontColor_.value_or(kFontColor); }
    Color backgroundColor() const override { return backgroundColor_.value_or(kBackgroundColor); }
    double backgroundAlpha() const override { return backgroundAlpha_.value_or(1); }
    Color mouseOverColor() const override { return ownMouseOverColor().value_or(kPressedColor); }
    double mouseOverAlpha() const override { return ownMouseOverAlpha().value_or(1); }
    Color mouseOverFontColor() const override { return mouseOverFontColor_.value_or(kPressedFontColor); }
    Color borderColor() const override { return borderColor_.value_or(Theme::borderColor); }
    double borderAlpha() const override { return ownBorderAlpha().value_or(Theme::borderAlpha); }
    HAlign horizontalAlign() const override { return horizontalAlign_.value_or(HAlign::Center); }

private:
    static constexpr double kWidth = 80;
    static constexpr Color kFontColor = 0xFFFFFF;
    static constexpr Color kBackgroundColor = 0x094AB2;
    static constexpr Color kPressedColor = 0xDDDDDD;
    static constexpr Color kPressedFontColor = 0x000000;
};

}  // namespace kelo

#pragma once

#include <optional>

#include "framework/component/icon.h"

namespace kelo {

namespace prop {
inline constexpr Key<double> circleRadius{"circleRadius"};
}

/// A round icon button: a white ring, whose disc lights up while it is pressed. Sizes are in plain units.
class MenuIcon : public Icon {
    KELO_CLASS

public:
    double circleRadius() const { return circleRadius_.value_or(kRadius); }
    void setCircleRadius(double radius) { circleRadius_ = unlessNaN(radius); }
    /// Stored for the icon's user.
    bool keepVisible() const { return keepVisible_; }
    void setKeepVisible(bool on) { keepVisible_ = on; }

    double width() const override { return width_.value_or(kSide); }
    double height() const override { return height_.value_or(kSide); }
    Color backgroundColor() const override { return backgroundColor_.value_or(kWhite); }
    double backgroundAlpha() const override { return backgroundAlpha_.value_or(0); }
    double mouseOverAlpha() const override { return ownMouseOverAlpha().value_or(kPressedAlpha); }
    Color borderColor() const override { return borderColor_.value_or(kWhite); }
    double borderAlpha() const override { return ownBorderAlpha().value_or(1); }
    double borderSize() const override { return ownBorderSize().value_or(kRingWidth); }
    Color selectedBorderColor() const override { return selectedBorderColor_.value_or(borderColor()); }
    double selectedBorderAlpha() const override { return selectedBorderAlpha_.value_or(borderAlpha()); }
    bool useImageBackGround() const override { return useImageBackGround_.value_or(false); }

    // These ignore what is set.
    int fontSize() const override { return kFontSize; }
    HAlign horizontalAlign() const override { return HAlign::Center; }
    VAlign verticalAlign() const override { return VAlign::Top; }

protected:
    void _drawSkin(const SkinColors& colors) override;
    void beginMouseOut() override;

    /// For a subclass that draws the icon inverted; this one does not.
    bool invert_ = false;

private:
    static constexpr double kSide = 80;
    static constexpr double kRadius = 19;
    static constexpr double kRingWidth = 2;
    static constexpr double kPressedAlpha = 0.3;
    static constexpr int kFontSize = 12;

    QPointF circleCentre() const;

    std::optional<double> circleRadius_;
    bool keepVisible_ = false;
};

}  // namespace kelo

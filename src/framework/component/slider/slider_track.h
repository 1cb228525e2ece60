#pragma once

#include <optional>

#include "framework/component/slider/slider_direction.h"
#include "framework/component/ui_component.h"

namespace kelo {

/// The thin line of a `Slider`, in up to three colour zones.
class SliderTrack : public UIComponent {
    KELO_CLASS

public:
    static constexpr double kThickness = 2;

    double width() const override { return isHorizontal() ? width_.value_or(kDefaultLength) : kThickness; }
    double height() const override { return isHorizontal() ? kThickness : height_.value_or(kDefaultLength); }
    double backgroundAlpha() const override { return backgroundAlpha_.value_or(0); }
    double length() const { return isHorizontal() ? width() : height(); }

    SliderDirection direction() const { return direction_.value_or(SliderDirection::Horizontal); }
    void setDirection(SliderDirection direction) { direction_ = direction; }

    /// The zones meet at the two positions, measured along the track.
    void drawTrack(double position1, double position2, Color color1, Color color2, Color color3);

private:
    static constexpr double kDefaultLength = 50;

    bool isHorizontal() const { return direction() == SliderDirection::Horizontal; }
    void drawZone(double from, double to, Color color);

    std::optional<SliderDirection> direction_;
};

}  // namespace kelo

#pragma once

#include <optional>

#include "framework/component/slider/slider_direction.h"
#include "framework/component/ui_component.h"

namespace kelo {

/// The round handle of a `Slider`. A press on it starts its drag, and goes no further.
class SliderThumb : public UIComponent {
    KELO_CLASS

public:
    enum class State { MouseOut, MouseOver, DragStart };

    static constexpr double kDiameter = 12;

    SliderThumb();

    double width() const override { return kDiameter; }
    double height() const override { return kDiameter; }
    double backgroundAlpha() const override { return backgroundAlpha_.value_or(0); }
    bool sizeChange(double /*width*/, double /*height*/) override { return false; }
    void refresh() override { drawThumb(); }

    SliderDirection direction() const { return direction_.value_or(SliderDirection::Horizontal); }
    void setDirection(SliderDirection direction) { direction_ = direction; }

    void drawThumb(State state = State::MouseOut, double alpha = 1);

private:
    std::optional<SliderDirection> direction_;
};

}  // namespace kelo

#pragma once

#include <algorithm>
#include <optional>

#include "framework/component/slider/slider_thumb.h"
#include "framework/component/slider/slider_track.h"
#include "framework/component/ui_component.h"

namespace kelo {

/// A number, set by dragging a thumb or by pressing on its track. The track has up to three colour zones, so
/// that a timeline can show what is played, what is loaded and the rest. Its sizes are not scaled.
class Slider : public UIComponent {
    KELO_CLASS

public:
    Slider();

    void refresh() override;
    bool sizeChange(double width, double height) override;
    double backgroundAlpha() const override { return backgroundAlpha_.value_or(0); }

    using UIComponent::getValue;
    using UIComponent::setValue;
    /// Takes only a number that differs from the value, and then clamps it.
    void setValue(const Value& value) override;
    Value getValue() const override { return value_; }
    /// During a drag without `liveDrag`, the value under the finger; otherwise the value.
    double getLiveValue() const;
    /// The value under the finger.
    double getValueByPositon() const;
    double trackSize() const { return track_->length(); }

    SliderDirection direction() const { return direction_.value_or(SliderDirection::Horizontal); }
    void setDirection(SliderDirection direction) { direction_ = direction; }
    double minimum() const { return minimum_.value_or(0); }
    void setMinimum(double number) { minimum_ = unlessNaN(number); }
    double maximum() const { return std::max(maximum_.value_or(kDefaultMaximum), minimum()); }
    void setMaximum(double number) { maximum_ = unlessNaN(number); }
    /// Whether the value follows a drag, or is only set at the drop.
    bool liveDrag() const { return liveDrag_.value_or(true); }
    void setLiveDrag(bool on) { liveDrag_ = on; }

    /// @name The zones. The first two end at these values; setting one redraws the track.
    /// @{
    double colorChangePosition1() const { return colorChangePosition1_.value_or(getLiveValue()); }
    void setColorChangePosition1(double value);
    double colorChangePosition2() const { return colorChangePosition2_.value_or(maximum()); }
    void setColorChangePosition2(double value);
    Color color1() const { return color1_.value_or(kPassedColor); }
    void setColor1(Color color) { color1_ = color; }
    Color color2() const { return color2_.value_or(color3()); }
    void setColor2(Color color) { color2_ = color; }
    Color color3() const { return color3_.value_or(kRestColor); }
    void setColor3(Color color) { color3_ = color; }
    /// @}

    /// @name Each takes the slider or nothing; one that declares more is not called.
    /// @{
    const Function& thumbDragStart() const { return thumbDragStart_; }
    void setThumbDragStart(const Function& function) { thumbDragStart_ = function; }
    const Function& thumbDraging() const { return thumbDraging_; }
    void setThumbDraging(const Function& function) { thumbDraging_ = function; }
    const Function& thumbDragEnd() const { return thumbDragEnd_; }
    void setThumbDragEnd(const Function& function) { thumbDragEnd_ = function; }
    /// @}

private:
    static constexpr double kDefaultMaximum = 100;
    static constexpr Color kPassedColor = 0x33AEEC;
    static constexpr Color kRestColor = 0xCACACA;

    void layout();
    double positionOf(double value) const;
    void placeThumb();
    void drawTrack();
    void listenToThePointer();
    void beginThumbDrag();
    void followThumbDrag();
    void endThumbDrag();
    void notify(const Function& listener);

    Ref<SliderTrack> track_;
    Ref<SliderThumb> thumb_;
    double value_ = 0;
    bool dragging_ = false;
    std::optional<SliderDirection> direction_;
    std::optional<double> minimum_, maximum_, colorChangePosition1_, colorChangePosition2_;
    std::optional<bool> liveDrag_;
    std::optional<Color> color1_, color2_, color3_;
    Function thumbDragStart_, thumbDraging_, thumbDragEnd_;
};

}  // namespace kelo

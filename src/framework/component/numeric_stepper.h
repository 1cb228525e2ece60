#pragma once

#include <QString>
#include <optional>

#include "framework/component/label.h"
#include "framework/component/text.h"

namespace kelo {

namespace prop {
inline constexpr Key<double> minimum{"minimum"};
inline constexpr Key<double> maximum{"maximum"};
inline constexpr Key<double> stepSize{"stepSize"};
inline constexpr Key<QString> unit{"unit"};
inline constexpr Key<QString> minField{"minField"};
inline constexpr Key<QString> maxField{"maxField"};
inline constexpr Key<bool> dropListEnabled{"dropListEnabled"};
inline constexpr Key<double> popUpWidth{"popUpWidth"};
}  // namespace prop

/// A field for one number, which it keeps within a range and on a multiple of its step. The arrow keys and
/// the wheel step it; typed text is checked when the field is left.
class NumericStepper : public Text {
    KELO_CLASS

public:
    NumericStepper();

    void refresh() override;

    using Text::getValue;
    using Text::setValue;
    /// Takes a number or its text; anything else empties the field.
    void setValue(const Value& value) override;
    /// The shown number, snapped but not clamped; null when there is none.
    Value getValue() const override;
    bool validateFunction() override;

    double minimum() const { return boundFrom(minField_, minimum_.value_or(0)); }
    void setMinimum(double bound) { minimum_ = unlessNaN(bound); }
    double maximum() const { return boundFrom(maxField_, maximum_.value_or(kMaximum)); }
    void setMaximum(double bound) { maximum_ = unlessNaN(bound); }
    /// The members of `data` that, where it has them, are the bounds instead.
    const QString& minField() const { return minField_; }
    void setMinField(const QString& member) { minField_ = member; }
    const QString& maxField() const { return maxField_; }
    void setMaxField(const QString& member) { maxField_ = member; }
    double stepSize() const { return stepSize_.value_or(1); }
    /// A step of 0 or less is ignored.
    void setStepSize(double step);
    /// Shown right of the number.
    const QString& unit() const { return unit_; }
    void setUnit(const QString& unit) { unit_ = unit; }
    /// Whether the keys and the wheel also step a field that is not editable.
    bool dropListEnabled() const { return dropListEnabled_.value_or(true); }
    void setDropListEnabled(bool on) { dropListEnabled_ = on; }
    /// Only stored.
    double popUpWidth() const { return popUpWidth_.value_or(0); }
    void setPopUpWidth(double width) { popUpWidth_ = width == 0 ? std::nullopt : unlessNaN(width); }

    double width() const override { return width_.value_or(kWidth); }
    bool border() const override { return border_.value_or(true); }
    bool editable() const override { return editable_.value_or(true); }
    bool selectable() const override { return selectable_.value_or(true); }
    bool oftenValidateAbled() const override { return oftenValidateAbled_.value_or(false); }
    Color mouseOverFontColor() const override { return mouseOverFontColor_.value_or(kPressedFontColor); }
    /// A stepper has no pattern but its own.
    void setReg(const QString& /*name*/) override {}

protected:
    void layout() override;

private:
    static constexpr double kMaximum = 10;
    static constexpr double kWidth = 160;
    static constexpr Color kPressedFontColor = 0x4617B4;

    double boundFrom(const QString& member, double otherwise) const;
    /// Rounds to as many decimals as the step has.
    double formatValue(double number) const;
    double snap(double number) const;
    double snapIntoRange(double number) const;
    /// What `setValue` does, for a value that the user typed or stepped to.
    void settle(const Value& value);
    void show(const QString& text);
    void refreshUnit();
    bool takesSteps() const { return editable() || dropListEnabled(); }
    void KEY_DOWN(const KeyEvent& event);
    void MOUSE_WHEEL(PointerEvent& event);
    void stepBy(int steps);

    Ref<Label> unitUI_;
    /// The value before the user's typing, against which a change is told.
    Value settledValue_ = nullptr;
    /// The text that the last `setValue` showed.
    QString givenText_;
    std::optional<double> minimum_, maximum_, stepSize_, popUpWidth_;
    std::optional<bool> dropListEnabled_;
    QString minField_, maxField_, unit_;
};

}  // namespace kelo

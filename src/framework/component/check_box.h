#pragma once

#include <optional>

#include "framework/component/choice.h"

namespace kelo {

class CheckBoxGroup;

namespace prop {
inline constexpr Key<bool> allowNull{"allowNull"};
inline constexpr Key<bool> chineseMode{"chineseMode"};
inline constexpr Key<bool> isValueChangeByText{"isValueChangeByText"};
}  // namespace prop

/// A square with a tick and a caption. Its value is true or false, or null where that is allowed.
class CheckBox : public Choice {
    KELO_CLASS

public:
    void refresh() override;

    using Choice::getValue;
    using Choice::setValue;
    /// Only true, "true" and "是" tick the box. Within a group, the group's limits may refuse the change.
    void setValue(const Value& value) override;
    Value getValue() const override;
    bool isOn() const { return value_ == State::On; }

    /// Without markup.
    QString label() const override { return textField().text(); }
    /// Whether a null value gives a third state instead of unticking.
    bool allowNull() const { return allowNull_.value_or(false); }
    void setAllowNull(bool on) { allowNull_ = on; }
    /// Whether the value is "是" or "否".
    bool chineseMode() const { return chineseMode_.value_or(false); }
    void setChineseMode(bool on) { chineseMode_ = on; }
    /// Whether a click on the caption toggles too.
    bool isValueChangeByText() const { return isValueChangeByText_.value_or(!editable()); }
    void setIsValueChangeByText(bool on) { isValueChangeByText_ = on; }

    double leftMargin() const override { return leftMargin_.value_or(kCaptionMargin); }
    double rightMargin() const override { return rightMargin_.value_or(kCaptionMargin); }
    /// Also the colour of the box and its tick.
    Color borderColor() const override { return borderColor_.value_or(Theme::borderColor); }

protected:
    enum class State { Off, Null, On };

    void layout() override;
    void beginClick(PointerEvent& event) override;
    void beginMouseOver() override;
    void beginMouseOut() override;
    double usableBoxSize(double size) const override { return platform::toInt32(size); }
    double drawnWidth() const override { return boxSize() + 2 * borderSize(); }

    State value_ = State::Off;

private:
    friend class CheckBoxGroup;

    static constexpr double kCaptionMargin = 3;

    bool canChange() const;
    void changeTo(State state);
    void drawBox();
    void _drawCheck();

    std::optional<bool> allowNull_, chineseMode_, isValueChangeByText_;
    Weak<CheckBoxGroup> group_;
};

}  // namespace kelo

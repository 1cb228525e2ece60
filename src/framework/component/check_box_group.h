#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "framework/array_list.h"
#include "framework/component/choice_group.h"

namespace kelo {

class CheckBox;

namespace prop {
inline constexpr Key<int> minSelected{"minSelected"};
inline constexpr Key<int> maxSelected{"maxSelected"};
inline constexpr Key<QString> valueType{"valueType"};
}  // namespace prop

/// A check box for each item. Its value lists the values of the ticked items.
class CheckBoxGroup : public ChoiceGroup {
    KELO_CLASS

public:
    using ChoiceGroup::getValue;
    using ChoiceGroup::setValue;
    /// Takes an array, a list, or a text of values between commas. They match strictly: "1" is not 1.
    void setValue(const Value& value) override;
    /// In the form of `valueType`; null while nothing, too little or too much is ticked.
    Value getValue() const override;
    /// Null while nothing is ticked.
    Value getValueAsArray() const;
    ArrayList selectedItems() const;

    /// "Array" or "ArrayList"; any other name gives a text joined with commas.
    QString valueType() const { return valueType_.value_or("String"); }
    void setValueType(const QString& type) { valueType_ = type; }
    int minSelected() const { return minSelected_.value_or(0); }
    void setMinSelected(int count) { minSelected_ = count; }
    /// At 1, a click moves the tick.
    int maxSelected() const { return maxSelected_.value_or(kMaxSelected); }
    /// When more are ticked, the first ticks stay.
    void setMaxSelected(int count);

    double width() const override { return width_.value_or(kWidth); }
    double gridWidth() const override { return gridWidth_.value_or(kCellWidth); }

protected:
    Choice& createChoice() override;
    QString newItemCaption() const override { return "复选框"; }
    void valueChanged(UIComponent* target = nullptr, bool valueType = true) override;

private:
    static constexpr int kMaxSelected = 1000;
    static constexpr double kWidth = 300;
    static constexpr double kCellWidth = 70;

    std::vector<CheckBox*> tickedBoxes() const;
    bool allowsCount(int count) const { return count >= minSelected() && count <= maxSelected(); }
    void tickOnly(const std::vector<CheckBox*>& wanted, bool askLimits);

    std::optional<QString> valueType_;
    std::optional<int> minSelected_, maxSelected_;
};

}  // namespace kelo

#pragma once

#include "framework/component/choice_group.h"

namespace kelo {

/// A radio button for each item. Its value is that of the chosen item, or null.
class RadioButtonGroup : public ChoiceGroup {
    KELO_CLASS

public:
    using ChoiceGroup::getValue;
    using ChoiceGroup::setValue;
    /// Matches loosely: "1" chooses the item with the value 1.
    void setValue(const Value& value) override;
    Value getValue() const override { return getItemValue(selectedItem()); }
    /// An empty record while nothing is chosen.
    Value selectedItem() const;
    /// An empty list takes the buttons away, but is not stored.
    void setDataProvider(const Value& items) override;

    // Handed to every button.
    bool multiline() const { return multiline_; }
    void setMultiline(bool on) { multiline_ = on; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) { wordWrap_ = on; }
    bool isHtmlText() const { return isHtmlText_; }
    void setIsHtmlText(bool on) { isHtmlText_ = on; }
    double boxSize() const { return boxSize_; }
    void setBoxSize(double size) { boxSize_ = size; }

    double width() const override { return width_.value_or(scaled(kWidth)); }
    double gridWidth() const override { return gridWidth_.value_or(scaled(kCellWidth)); }
    int gridHGap() const override { return gridHGap_.value_or(platform::toInt32(scaled(kCellGap))); }
    int gridVGap() const override { return gridVGap_.value_or(platform::toInt32(scaled(kCellGap))); }

protected:
    Choice& createChoice() override;
    QString newItemCaption() const override { return "单选框"; }
    void setTextStyle(Choice& choice) const override;
    void valueChanged(UIComponent* target = nullptr, bool valueType = true) override;

private:
    static constexpr double kWidth = 400;
    static constexpr double kCellWidth = 180;
    static constexpr double kCellGap = 20;

    bool multiline_ = false;
    bool wordWrap_ = false;
    bool isHtmlText_ = false;
    double boxSize_ = scaled(Choice::kBoxSize);
};

}  // namespace kelo

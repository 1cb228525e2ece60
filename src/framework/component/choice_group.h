#pragma once

#include <QString>
#include <optional>

#include "framework/component/choice.h"
#include "framework/component/font_properties.h"
#include "framework/component/table.h"

namespace kelo {

/// What `CheckBoxGroup` and `RadioButtonGroup` share: a grid with one `Choice` for each item of a list, which
/// a form takes as one value. Its `change` is run with the group itself as the target.
class ChoiceGroup : public Table, public FontProperties {
    KELO_CLASS

public:
    void refresh() override;

    /// A text is its own caption and value; of a record, the two named members count. In the designer, the
    /// getter answers the present captions.
    Value dataProvider() const;
    /// Builds the choices anew at once, by the properties set so far; none is then chosen.
    virtual void setDataProvider(const Value& items);
    QString itemLabelField() const { return itemLabelField_.value_or("label"); }
    void setItemLabelField(const QString& member) { itemLabelField_ = member; }
    QString itemValueField() const { return itemValueField_.value_or("value"); }
    void setItemValueField(const QString& member) { itemValueField_ = member; }
    /// Drops items from the end, or appends numbered ones.
    void setItemNumber(int count);

    double height() const override { return height_.value_or(Theme::componentHeight); }
    bool background() const override { return background_.value_or(false); }
    bool complex() const override { return complex_.value_or(false); }
    Orientation orientation() const override { return orientation_.value_or(Orientation::Horizontal); }
    double gridHeight() const override { return gridHeight_.value_or(Theme::componentHeight); }
    /// Both resize the choices, which are placed anew at the next `refresh` or `sizeChange`.
    void setGridWidth(double width) override;
    void setGridHeight(double height) override;

protected:
    /// A new choice, not yet styled or added.
    virtual Choice& createChoice() = 0;
    /// The caption of the items that `setItemNumber` appends, before their number.
    virtual QString newItemCaption() const = 0;
    virtual void setTextStyle(Choice& choice) const { applyFontTo(choice); }

    /// The item that a choice stands for; a text item is its caption.
    static Value itemOf(const Choice& choice);
    /// A record without the value member answers its caption.
    Value getItemValue(const Value& item) const;

private:
    void addChoice(const Value& item);

    Value dataProvider_ = nullptr;
    std::optional<QString> itemLabelField_, itemValueField_;
};

}  // namespace kelo

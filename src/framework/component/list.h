#pragma once

#include <QString>

#include "framework/component/form.h"

namespace kelo {

class FormItem;

namespace prop {
inline constexpr Key<Function> clickComplete{"clickComplete"};
}

/// A page-filling pick list: a row for each item, with a tick on the chosen one.
///
/// The preset value is matched against the items' values, but a tap makes the row's CAPTION the value.
class List : public Form {
    KELO_CLASS

public:
    /// Appends the rows, at every call.
    void refresh() override;

    using Form::getValue;
    using Form::setValue;
    /// Rows that exist keep their ticks.
    void setValue(const Value& value) override { value_ = value; }
    Value getValue() const override { return value_; }

    /// Texts, numbers and Booleans stand for themselves; of a record, the two named members count.
    const Value& dataProvider() const { return dataProvider_; }
    void setDataProvider(const Value& items) { dataProvider_ = items; }
    const QString& itemLabelField() const { return itemLabelField_; }
    void setItemLabelField(const QString& member) { itemLabelField_ = member; }
    const QString& itemValueField() const { return itemValueField_; }
    void setItemValueField(const QString& member) { itemValueField_ = member; }
    /// Run with the caption of the tapped row.
    const Function& clickComplete() const { return clickComplete_; }
    void setClickComplete(const Function& function) { clickComplete_ = function; }

private:
    void createItem(const Value& item);
    void pick(const FormItem& picked);

    Value value_ = nullptr;
    Value dataProvider_ = nullptr;
    QString itemLabelField_ = "label";
    QString itemValueField_ = "value";
    Function clickComplete_;
};

}  // namespace kelo

#pragma once

#include "app/app_types.h"
#include "framework/component/form.h"

namespace kelo {
class FormItem;
}

namespace yumo::task::list {

/// A white row 75 units high with a centred label.
FormItem& createFormItem(const QString& label, const Value& data, const Handler& click);

/// A single-choice list of rows for a pop-up, such as the categories of the task list. Its value is the
/// chosen item's text.
class List : public Form {
public:
    List();

    const Value& dataProvider() const { return dataProvider_; }
    void setDataProvider(const Value& items) { dataProvider_ = items; }
    /// The member of an object item that is its row's text.
    const QString& itemLabelField() const { return itemLabelField_; }
    void setItemLabelField(const QString& field) { itemLabelField_ = field; }
    /// Run with (row, value) after a tap on a row.
    const Function& clickComplete() const { return clickComplete_; }
    void setClickComplete(const Function& handler) { clickComplete_ = handler; }

    /// Builds the rows anew.
    void refresh() override;
    using Form::getValue;
    using Form::setValue;
    /// Does not redraw.
    void setValue(const Value& value) override { value_ = value; }
    Value getValue() const override { return value_; }
    bool complex() const override { return false; }
    /// Fits the height to the rows, and asks the parent to fit too.
    void toRealHealHeight() override;

private:
    QString labelOf(const Value& item) const;
    void choose(UIComponent& row);

    Value dataProvider_ = nullptr;
    QString itemLabelField_ = "label";
    Function clickComplete_;
    Value value_ = nullptr;
};

}  // namespace yumo::task::list

#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"

namespace kelo {
class Form;
}

namespace yumo::health {

/// "新增": a measured value for each element and the day of the check.
class AddElementPage : public Page {
public:
    AddElementPage();

    void refresh() override;

private:
    /// Builds the rows for the elements, keeping what has been entered.
    void showElements(const Value& elements);
    void addElementRow(const Value& element);
    void addDateRow();
    void save();
    void saved(const Value& rows);

    Ref<Form> form_;
    int elementCount_ = 0;
};

}  // namespace yumo::health

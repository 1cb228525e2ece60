#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace kelo {
class Label;
}

namespace yumo::health {

/// The card of one illness case, its `data`: the name and the baby's age then, and when it began and ended.
class IllCaseItem : public UIComponent {
public:
    IllCaseItem();

    void refresh() override;
    /// Shows the record's name, age and dates.
    void refreshIllCaseInfo(const Value& record);

private:
    Ref<Label> title_, age_, dates_;
};

}  // namespace yumo::health

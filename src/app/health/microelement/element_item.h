#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::health {

/// One row of a check table, from the texts `elementName`, `range`, `value` and `result` of its `data`. The
/// value and the grade take the grade's colour; a header row is never coloured.
class ElementItem : public UIComponent {
public:
    ElementItem();

    void refresh() override;

    bool isHeader() const { return isHeader_; }
    void setIsHeader(bool on) { isHeader_ = on; }

private:
    bool isHeader_ = false;
};

}  // namespace yumo::health

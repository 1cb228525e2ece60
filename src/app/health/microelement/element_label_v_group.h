#pragma once

#include "app/app_types.h"
#include "framework/component/v_group.h"

namespace yumo::health {

/// The reference ranges of every element, numbered, each grade beside its range.
class ElementLabelVGroup : public VGroup {
public:
    ElementLabelVGroup();

    /// Asks for the elements, and builds the list again on each answer.
    void refresh() override;

private:
    void showElements(const Value& elements);

    bool asked_ = false;
};

}  // namespace yumo::health

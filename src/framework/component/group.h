#pragma once

#include "framework/component/ui_component.h"

namespace kelo {

/// Makes every child exactly as large as itself. It is not a `Container`: it neither clips nor scrolls, and
/// values and validation do not descend into it.
class Group : public UIComponent {
    KELO_CLASS

public:
    /// Also sizes the children, so a tab that has been swapped in takes the group's size.
    void refresh() override;
    bool sizeChange(double width, double height) override;

protected:
    void layout();
};

}  // namespace kelo

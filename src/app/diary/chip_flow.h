#pragma once

#include <functional>

#include "app/app_types.h"
#include "framework/system/theme.h"

namespace kelo {
class Label;
class UIComponent;
}  // namespace kelo

namespace yumo::diary {

/// Rows of chips, one per label, as wide as their texts: the chosen one white on the accent colour, the
/// others accent on white. They wrap when the next would not fit between `left` and `right`.
struct ChipFlow {
    double left = 0;
    double right = 0;
    double top = 0;
    double gap = scaled(16);
    double height = scaled(56);
};

/// Adds the chips to `panel` and answers the bottom of the last row, or `top` for no labels. A tap on a
/// chip lights it alone and then calls `chosen` with it.
double addChips(UIComponent& panel, const ArrayList& labels, const QString& chosen, const ChipFlow& flow,
                const std::function<void(Label&)>& choose);
/// Lights the chip that reads `chosen`, and only that one.
void highlightChip(UIComponent& panel, const QString& chosen);

}  // namespace yumo::diary

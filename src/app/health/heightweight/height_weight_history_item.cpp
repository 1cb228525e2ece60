/*
 * Draws one table row by splitting the width between the margins evenly among the cell texts. The
 * cells are rebuilt on each refresh, so a changed colour, margin or text shows only after the next
 * one.
 */
#include "app/health/heightweight/height_weight_history_item.h"

#include "app/palette.h"
#include "app/tool.h"

namespace yumo::health {
namespace {

constexpr double kMargin = 20;

}  // namespace

HeightWeightHistoryItem::HeightWeightHistoryItem()
    : fontColor_(palette::black),
      fontSize_(Theme::fontSize),
      left_(scaled(kMargin)),
      right_(scaled(kMargin)) {
    setBackground(false);
}

void HeightWeightHistoryItem::refresh() {
    UIComponent::refresh();
    clearChildren();
    const int count = data().size();
    // Leaving here avoids a division by zero; an empty row gets no bottom line either.
    if (count == 0) return;
    // A width of 640 with margins of 20 and four cells gives 150 each, starting at 20, 170, 320
    // and 470.
    const double cellWidth = (width() - left_ - right_) / count;
    for (int index = 0; index < count; ++index) {
        Tool::createLabel(
            data()[index], cellWidth, height(), left_ + index * cellWidth, 0,
            {prop::fontColor = fontColor_, prop::fontSize = fontSize_, prop::horizontalAlign = HAlign::Center,
             prop::leftMargin = 0, prop::rightMargin = 0},
            this);
    }
    if (bottomLine_) addChild(Tool::createGapUI(Theme::borderColor, width(), 1, 1, 0, height() - 1));
}

}  // namespace yumo::health

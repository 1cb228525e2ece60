/*
 * Draws one table row as four equal cells, left to right: element, normal range, measured value
 * and grade. The cells are laid out from the row's current size and data, so both must be set
 * before refresh.
 */
#include "app/health/microelement/element_item.h"

#include "app/health/microelement/element_rules.h"
#include "app/palette.h"
#include "app/tool.h"

namespace yumo::health {

ElementItem::ElementItem() {
    setBackground(false);
}

void ElementItem::refresh() {
    UIComponent::refresh();
    // New labels are created each time, so the old ones go first.
    clearChildren();
    const Color graded = isHeader_ ? palette::black : gradeColor(data()["result"].toString());
    const struct {
        const char* key;
        Color color;
    } cells[] = {
        {"elementName", palette::black}, {"range", palette::black}, {"value", graded}, {"result", graded}};
    // A row 640 wide gives cells of 160, starting at 0, 160, 320 and 480.
    const double cellWidth = width() / std::size(cells);
    for (int index = 0; index < static_cast<int>(std::size(cells)); ++index) {
        Tool::createLabel(data()[cells[index].key], cellWidth, height(), index * cellWidth, 0,
                          {prop::fontColor = cells[index].color, prop::horizontalAlign = HAlign::Center,
                           prop::leftMargin = 0, prop::rightMargin = 0},
                          this);
    }
}

}  // namespace yumo::health

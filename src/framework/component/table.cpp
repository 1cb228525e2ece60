/*
 * Lays children out in a grid of equal cells. The number of cells on a line follows from the
 * display area, and a child's row and column follow from its index alone, so no grid is stored and
 * a resize has to place every child again. Children are shrunk to the cell before they are placed,
 * because their offset inside the cell depends on their final size.
 */
#include "framework/component/table.h"

#include <algorithm>
#include <cmath>

#include "framework/reflect/describe.h"

namespace kelo {
namespace {

/// Scaled cells that fill their line exactly must not lose the last one to rounding.
constexpr double kRoundingSlack = 1e-6;

/// The last cell needs no gap after it.
int cellsInLine(double length, double cell, double gap) {
    // With cells of 120 and gaps of 10, a length of 510 holds three full steps of 130 and a rest
    // of 120, which is a fourth cell. At 500 the rest is 110, the sum is about 3.9, and it is cut
    // to 3. A length too short for one cell still gives 1, so callers can divide by the result.
    const double room = length + kRoundingSlack;
    const double step = cell + gap;
    return std::max(1, platform::toInt32(std::trunc(room / step) + std::fmod(room, step) / cell));
}

template <class Align>
double offsetInCell(Align align, double freeSpace) {
    // `None` counts as centred here, while `alignedOffset` alone would put the child at the start
    // of its cell.
    return alignedOffset(align == Align::None ? Align::Center : align, freeSpace);
}

}  // namespace

const ClassInfo& Table::staticClass() {
    using C = Table;
    static const ClassInfo info =
        Describe<C, Container>("kelo.framework.component.Table")
            .property(prop::orientation, &C::orientation, &C::setOrientation, &C::orientation_)
            .property(prop::gridWidth, &C::gridWidth, &C::setGridWidth, &C::gridWidth_)
            .property(prop::gridHeight, &C::gridHeight, &C::setGridHeight, &C::gridHeight_)
            .property(prop::gridHGap, &C::gridHGap, &C::setGridHGap, &C::gridHGap_)
            .property(prop::gridVGap, &C::gridVGap, &C::setGridVGap, &C::gridVGap_)
            .property(prop::gridHorizontalAlign, &C::gridHorizontalAlign, &C::setGridHorizontalAlign,
                      &C::gridHorizontalAlign_)
            .property(prop::gridVerticalAlign, &C::gridVerticalAlign, &C::setGridVerticalAlign,
                      &C::gridVerticalAlign_);
    return info;
}

void Table::refresh() {
    // Shrinking comes before placing, as `setChildXY` reads each child's size.
    Container::refresh();
    for (UIComponent* child : childrenOf()) fitToCell(*child);
    refreshChildXY();
}

bool Table::sizeChange(double width, double height) {
    if (!Container::sizeChange(width, height)) return false;
    refreshChildXY();
    return true;
}

Node& Table::addChildAt(Node& child, int index) {
    // Only a `UIComponent` can be fitted; any other node is passed on at its own size.
    if (auto* component = dynamic_cast<UIComponent*>(&child)) fitToCell(*component);
    return Container::addChildAt(child, index);
}

int Table::getLineNum() const {
    return fillsRows() ? cellsInLine(displayAreaWidth(), gridWidth(), gridHGap())
                       : cellsInLine(displayAreaHeight(), gridHeight(), gridVGap());
}

int Table::getChildRow(int index) const {
    // With 4 cells on a line, index 6 is in row 2, column 3 when rows are filled, and in row 3,
    // column 2 when columns are filled.
    return (fillsRows() ? index / getLineNum() : index % getLineNum()) + 1;
}

int Table::getChildColumn(int index) const {
    return (fillsRows() ? index % getLineNum() : index / getLineNum()) + 1;
}

void Table::placeChildren(int first, int last) {
    for (int index = first; index <= last; ++index) setChildXY(index);
}

void Table::refreshChildXY() {
    // Without children the range is 0 to -1 and nothing is placed. The content is measured
    // afterwards, from the new positions.
    placeChildren(0, numChildren() - 1);
    calculateWHAndUpdateScroll();
}

void Table::setChildXY(int index) {
    // While `invalidate` answers true, the child stays where it is.
    if (invalidate()) return;
    UIComponent& child = componentAt(index);
    const double cellX = (getChildColumn(index) - 1) * (gridWidth() + gridHGap());
    const double cellY = (getChildRow(index) - 1) * (gridHeight() + gridVGap());
    // In column 3, with cells of 120 and gaps of 10, the cell starts at 260; a centred child 80
    // wide then stands at 280.
    child.moveTo(cellX + offsetInCell(gridHorizontalAlign(), gridWidth() - child.width()),
                 cellY + offsetInCell(gridVerticalAlign(), gridHeight() - child.height()));
}

void Table::fitToCell(UIComponent& child) const {
    // Each axis is limited on its own, so a child of 200 by 50 becomes 120 by 50 in a square cell
    // of 120, and its proportions change.
    child.sizeChange(std::min(child.width(), gridWidth()), std::min(child.height(), gridHeight()));
}

}  // namespace kelo

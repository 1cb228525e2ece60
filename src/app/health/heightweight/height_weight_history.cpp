/*
 * Keeps a table whose first child is the header and whose other children are entries. `refresh`
 * draws the header and requests the entries, `showHistory` replaces everything below the header,
 * and `addHistory` slips in a single row. Each of them ends in `refreshY`, which places the rows,
 * as adding a child does not set its position here.
 */
#include "app/health/heightweight/height_weight_history.h"

#include "app/health/health_service.h"
#include "app/health/heightweight/height_weight_history_item.h"
#include "app/health/heightweight/height_weight_rules.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"

namespace yumo::health {
namespace {

constexpr double kItemHeight = 85;

}  // namespace

HeightWeightHistory::HeightWeightHistory() : itemHeight_(scaled(kItemHeight)) {
    setBackgroundColor(palette::white);
    setBackgroundAlpha(1);
}

void HeightWeightHistory::refresh() {
    UIComponent::refresh();
    clearChildren();
    addChild(createRow({"日期", "宝贝年龄", "记录", "状态"}, palette::secondaryText));
    refreshY();
    HealthService::getHeightWeightRecords(
        type_, guard(this, [this](const Value& entries) { showHistory(entries); }));
}

void HeightWeightHistory::addHistory(const Value& entry) {
    // Index 1 is the place below the header; with no children yet the index falls to 0, which
    // stays within range.
    addChildAt(createRow(cellsOf(entry), palette::black), std::min(1, numChildren()));
    refreshY();
}

// Three rows of height 85 land at 0, 85 and 170, and the list becomes 255 high.
void HeightWeightHistory::refreshY() {
    double y = 0;
    for (UIComponent* row : childrenOf()) {
        row->moveTo(0, y);
        y += row->height();
    }
    sizeChange(width(), y);
}

/// Rows of an earlier load go only now, so that two loads at once do not leave both.
void HeightWeightHistory::showHistory(const Value& entries) {
    if (numChildren() > 1) clearChildrenFromTo(1, numChildren());
    for (const Value& entry : entries.items()) addChild(createRow(cellsOf(entry), palette::black));
    refreshY();
}

HeightWeightHistoryItem& HeightWeightHistory::createRow(const Array& cells, Color fontColor) {
    auto& row = create<HeightWeightHistoryItem>();
    row.setSize(width(), itemHeight_);
    row.setData(cells);
    row.setFontColor(fontColor);
    // The row makes its cells from size, data and colour, so it is refreshed after all three are
    // set.
    row.refresh();
    return row;
}

// The order has to match the header's: day, age, value, state.
Array HeightWeightHistory::cellsOf(const Value& entry) const {
    return {Tool::dateOf(entry["dateline"]).toString("yyyy-MM-dd"),
            user::UserService::getAgeTextByMonth(entry["babyAge"].toInt()),
            oneDecimal(entry["value"]) + unit_, stateText(type_, entry["result"].toInt())};
}

}  // namespace yumo::health

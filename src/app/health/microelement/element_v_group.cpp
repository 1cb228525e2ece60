/*
 * Builds a check table from the record in data: an optional caption, a header row and a row per
 * element, with the grid drawn on the component itself. refresh makes the children, layout stacks
 * them and measures where the table starts, and drawGrid uses that to place the frame and lines.
 * The width must be set first; the height follows from the children.
 */
#include "app/health/microelement/element_v_group.h"

#include <cmath>

#include "app/health/microelement/element_item.h"
#include "app/health/microelement/element_rules.h"
#include "app/markup.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"

namespace yumo::health {
namespace {

using user::UserService;

constexpr double kRowHeight = 80;
constexpr double kCaptionHeight = 80;
// Must match the number of cells in ElementItem, which divides the same width by its own count.
constexpr int kColumns = 4;
constexpr QChar kNoBreakSpace{0x00A0};

}  // namespace

ElementVGroup::ElementVGroup() {
    setBackgroundAlpha(0);
}

void ElementVGroup::refresh() {
    clearChildren();
    if (needDateline_) addCaption();
    addRow({{"elementName", "检测元素"}, {"range", "正常范围"}, {"value", "实测值"}, {"result", "检测结果"}},
           true);
    for (const Value& row : data()["record"].items()) {
        addRow({{"elementName", row["elementName"]},
                {"range", row["normalValue"]},
                {"value", row["value"].toString()},
                {"result", row["result"]}},
               false);
    }
    layout();
}

void ElementVGroup::layout() {
    double y = 0;
    double tableTop = 0;
    int rowCount = 0;
    for (UIComponent* child : childrenOf()) {
        // The caption is a Label and is not counted: at scale 1, a caption of 80 and three rows
        // give tableTop 80 and rowCount 3.
        if (dynamic_cast<ElementItem*>(child)) {
            if (rowCount++ == 0) tableTop = y;
        }
        child->moveTo(0, y);
        y += child->height();
    }
    sizeChange(width(), y);
    UIComponent::refresh();
    drawGrid(tableTop, rowCount);
}

/// Answers where the caption ends.
double ElementVGroup::addCaption() {
    const QDateTime day = Tool::dateOf(data()["dateline"]);
    const QString age = UserService::getCurrentBabyAgeText(day);
    // Plain spaces in a row would collapse in HTML text, so no-break spaces hold the gap.
    Label& caption = Tool::createLabel(
        markup::styled(age, {.size = Theme::fontSize_big}) + QString(6, kNoBreakSpace) +
            markup::styled("(" + day.toString("yyyy-MM-dd") + ")", {.size = Theme::fontSize_small}),
        width(), scaled(kCaptionHeight), 0, 0, {prop::isHtmlText = true}, this);
    return caption.bottomEdge();
}

void ElementVGroup::addRow(const Record& cells, bool isHeader) {
    auto& row = create<ElementItem>();
    row.setSize(width(), scaled(kRowHeight));
    row.setIsHeader(isHeader);
    row.setData(cells);
    row.refresh();
    addChild(row);
}

/// The frame starts below the caption. A table of the header alone has no lines inside.
void ElementVGroup::drawGrid(double top, int rowCount) {
    const double rowHeight = scaled(kRowHeight);
    const double bottom = top + rowCount * rowHeight;
    platform::Graphics& lines = graphics();
    // Set half a pixel in, a stroke of 1 covers whole pixels and stays inside the box: at width
    // 640 it runs from 0.5 to 639.5.
    lines.setFill({palette::white})
        .setStroke({1, palette::outline})
        .drawRect({0.5, top + 0.5, width() - 1, bottom - top - 1});
    lines.clearFill();
    if (rowCount <= 1) return;
    for (int column = 1; column < kColumns; ++column) {
        // Width 650 gives 162.5 for the first line, rounded to 163, so it stands at 163.5.
        const double x = std::round(width() * column / kColumns) + 0.5;
        lines.drawLine({x, top}, {x, bottom});
    }
    // Starts at 2 because the line under the header is drawn last, in its own colour. With the
    // table at 80 and three rows of 80, the one line here is at 240.
    for (int row = 2; row < rowCount; ++row) {
        lines.drawLine({0, top + row * rowHeight}, {width(), top + row * rowHeight});
    }
    lines.setStroke({2, palette::accent}).drawLine({0, top + rowHeight}, {width(), top + rowHeight});
}

}  // namespace yumo::health

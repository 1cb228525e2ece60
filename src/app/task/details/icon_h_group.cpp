/*
 * Lays out records as a row of equally wide icons and can draw two dashed connectors across it.
 * refresh throws the old icons away and builds new ones from the list, so changes to items or
 * style fields show after the next refresh. createStepBar sets up such a row for three fixed steps
 * and refreshes it before returning it.
 */
#include "app/task/details/icon_h_group.h"

#include "app/tool.h"

namespace yumo::task::details {
namespace {

constexpr Color kDash = 0xCCCCCC;
constexpr Color kStepText = 0xCACACA;

void drawDashes(platform::Graphics& surface, double y, double from, double to) {
    // Dashes are 6 long and start 7 apart, and the last is cut at the end of the span. At a scale
    // of 1, the span from 140 to 348 has its last dash start at 343 and stop at 348 instead of
    // 349.
    for (double x = from; x < to; x += scaled(7)) {
        surface.drawLine({x, y}, {std::min(x + scaled(6), to), y});
    }
}

}  // namespace

IconHGroup::IconHGroup() {
    setArgs({prop::width = scaled(720), prop::gap = 0, prop::background = true, prop::backgroundAlpha = 1,
             prop::verticalAlign = VAlign::Center});
}

void IconHGroup::refresh() {
    clearChildren();
    HGroup::refresh();
    const std::vector<Value> items = icons.source().items();
    if (items.empty()) return;
    // A width that is already set, by a caller or by an earlier refresh, is kept; put it back to 0
    // to share the row out anew. With 720 left after the deductions, three items get 240 each.
    if (iconWidth == 0) {
        iconWidth =
            (width() - left() - right() - gap() - 2 * getBorderSize()) / static_cast<double>(items.size());
    }
    for (const Value& item : items) {
        Args style{prop::iconPadding = iconPadding, prop::leftMargin = iconLeftMargin,
                   prop::fontColor = iconFontColor, prop::fontSize = iconFontSize,
                   prop::direction = iconDirection, prop::horizontalAlign = iconFontHorizontalAlign,
                   prop::useImageBackGround = false};
        if (item.has("targetColor")) {
            const Color tint = static_cast<Color>(item["targetColor"].toNumber());
            style.set("targetColor", tint);
            style.set("fontColor", tint);
        }
        style.set("icon", item["icon"]);
        addChild(Tool::createIcon(style, item["value"], iconWidth, iconHeight.value_or(0)));
    }
}

void IconHGroup::drawSkin() {
    HGroup::drawSkin();
    if (!needDashedLine) return;
    platform::Graphics& surface = graphics();
    surface.setStroke({scaled(1), kDash, 1, false});
    // Both spans are fixed coordinates, so another bar width or number of items does not move
    // them.
    drawDashes(surface, scaled(55), scaled(140), scaled(348));
    drawDashes(surface, scaled(55), scaled(390), scaled(570));
}

IconHGroup& IconHGroup::createStepBar(int current, double width) {
    auto& bar = create<IconHGroup>();
    bar.setWidth(width);
    bar.setHeight(scaled(150));
    bar.needDashedLine = true;
    bar.iconFontColor = kStepText;
    bar.iconFontHorizontalAlign = HAlign::Center;
    bar.iconFontSize = platform::toInt32(0.8 * Theme::fontSize);
    const QStringList names{"过程记录", "个性表现", "结果评判"};
    for (int step = 1; step <= 3; ++step) {
        Record item{{"icon", QString("images/task/step%1.png").arg(step)}, {"value", names[step - 1]}};
        // A number outside 1 to 3 matches no step, and the bar then has no accented one.
        if (step == current) item.set("targetColor", static_cast<double>(Theme::systemColor));
        bar.icons.addItem(item);
    }
    bar.refresh();
    return bar;
}

}  // namespace yumo::task::details

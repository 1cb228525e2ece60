/*
 * Builds a strip of equally wide text tabs and reports taps on them. The selection is stored
 * nowhere but in the font colour of the labels: showSelected sets it and selectedLabel reads it
 * back. A refresh makes all labels anew, so the selection returns to the tab named by title().
 */
#include "app/task/details/menu.h"

#include "app/tool.h"
#include "framework/component/label.h"

namespace yumo::task::details {
namespace {

constexpr Color kBorder = 0xE6E6E6;
constexpr double kUnderline = 4;

}  // namespace

Menu::Menu() {
    setArgs({prop::width = scaled(720), prop::height = scaled(90), prop::verticalScrollEnabled = false,
             prop::background = true, prop::backgroundColor = 0xFFFFFF, prop::backgroundAlpha = 1});
}

void Menu::refresh() {
    clearChildren();
    setBorder(!dataProvider.isEmpty());
    setBorderColor(kBorder);
    HGroup::refresh();
    // Two labels in a strip of 720 get 360 each. An empty list never reaches the division.
    for (const QString& label : dataProvider) createLabelItem(label, width() / dataProvider.size());
}

void Menu::createLabelItem(const QString& label, double width) {
    Label& item =
        Tool::createLabel(label, width, height(), 0, 0,
                          {prop::horizontalAlign = HAlign::Center, prop::fontColor = fontColor(),
                           prop::fontSize = fontSize(), prop::background = true, prop::backgroundAlpha = 0},
                          this);
    item.setData(label);
    if (dataProvider.size() < 2) return;
    item.setClick([this, label] { select(label); });
    if (label == title()) showSelected(item, true);
}

QString Menu::selectedLabel() const {
    for (Label* item : childrenOf<Label>()) {
        // The count is tested as well, because a lone label whose ordinary colour equals the
        // system colour would pass for selected.
        if (item->fontColor() == Theme::systemColor && dataProvider.size() > 1)
            return item->data().toString();
    }
    return {};
}

void Menu::select(const QString& label) {
    for (Label* item : childrenOf<Label>()) showSelected(*item, item->data().toString() == label);
    // The callback comes after the restyling, and also when the tapped tab was already selected.
    if (itemClickComplete) itemClickComplete(label);
}

void Menu::showSelected(Label& item, bool selected) {
    item.setFontColor(selected ? Theme::systemColor : fontColor());
    // Refresh first, then draw: the underline goes straight onto the label's graphics, and a tab
    // that loses the selection relies on this refresh alone to be rid of it.
    item.refresh();
    platform::Graphics& line = item.graphics();
    if (selected) {
        line.setFill({Theme::systemColor})
            .clearStroke()
            .drawRect({0, item.height() - scaled(kUnderline), item.width(), scaled(kUnderline)});
    }
}

}  // namespace yumo::task::details

/*
 * Draws a pop-up list of text rows from which one is picked. refresh() makes a row per item and
 * colours the row whose text equals the value; a tap goes to choose(), which moves the colour,
 * stores the text and then calls the completion handler. Items are matched by the text that
 * labelOf() gives, so a value set from outside has to be that same text. The height is settled
 * last, from the number of rows.
 */
#include "app/task/list/list.h"

#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/form_item.h"

namespace yumo::task::list {
namespace {

constexpr double kRowHeight = 75;
constexpr double kTallest = 750;
constexpr Color kChosenBackground = 0xF5F5F5;

void showChosen(FormItem& row, bool chosen) {
    row.setBackgroundColor(chosen ? kChosenBackground : palette::white);
    row.drawSkin();
    if (auto* text = dynamic_cast<Label*>(row.componentUI())) {
        text->setFontColor(chosen ? palette::accent : palette::secondaryText);
        text->refresh();
    }
}

}  // namespace

FormItem& createFormItem(const QString& label, const Value& data, const Handler& click) {
    auto& row = create<FormItem>();
    row.setArgs({prop::width = scaled(720), prop::height = scaled(kRowHeight),
                 prop::backgroundColor = palette::white, prop::backgroundAlpha = 1, prop::data = data,
                 prop::click = click});
    row.setLabel(std::nullopt);
    row.setComponent(Tool::createLabel(label, scaled(720), scaled(kRowHeight), 0, 0,
                                       {prop::horizontalAlign = HAlign::Center}, nullptr));
    row.refresh();
    return row;
}

List::List() {
    setArgs({prop::top = 0, prop::bottom = 0, prop::left = 0, prop::right = 0, prop::background = true,
             prop::backgroundColor = palette::white, prop::backgroundAlpha = 0});
}

void List::refresh() {
    clearChildren();
    setHeight(scaled(kTallest));
    Form::refresh();
    const std::vector<Value> items = dataProvider_.items();
    if (items.empty()) return;
    const QString chosenText = value_.toString();
    // Stays 0 when no text matches, so the first row is coloured while value_ keeps what it had.
    // Among equal texts the first wins.
    int chosen = 0;
    for (int index = 0; index < std::ssize(items); ++index) {
        if (labelOf(items[index]) == chosenText) {
            chosen = index;
            break;
        }
    }
    for (int index = 0; index < std::ssize(items); ++index) {
        FormItem& row =
            createFormItem(labelOf(items[index]), items[index], [this](FormItem& tapped) { choose(tapped); });
        row.sizeChange(width(), row.height());
        addChild(row);
        showChosen(row, index == chosen);
    }
    // Eleven rows make 825 units, over the limit of 750, so the list keeps its full height and
    // scrolls; four rows make 300 and the height is fitted to them.
    const double rowsHeight = items.size() * scaled(kRowHeight);
    if (rowsHeight > scaled(kTallest)) {
        setVerticalScrollEnabled(true);
    } else {
        toRealHealHeight();
    }
}

void List::toRealHealHeight() {
    Form::toRealHealHeight();
    if (auto* parent = dynamic_cast<Container*>(getParent())) parent->toRealHealHeight();
}

QString List::labelOf(const Value& item) const {
    if (item.isNull()) return {};
    if (item.isRecord()) return item[itemLabelField_].toString();
    return item.toString();
}

void List::choose(UIComponent& tapped) {
    for (FormItem* row : childrenOf<FormItem>()) showChosen(*row, row == &tapped);
    // Stored before the handler runs, because a handler that closes the pop-up leads to code that
    // reads getValue().
    value_ = labelOf(tapped.data());
    if (clickComplete_) clickComplete_.call({Value(tapped), value_});
}

}  // namespace yumo::task::list

/*
 * Builds a column of labels between two blank spacers and keeps the selected one level with a
 * fixed band. `refresh` makes the rows and picks one; when a drag comes to rest, `snap` turns the
 * scroll offset back into a row. Both end in `select`, which records the item and scrolls to it.
 * The positions derive from the mask's band lines, so the mask has to be laid out before the rows
 * are made.
 */
#include "framework/component/chooser_item.h"

#include <algorithm>

#include "framework/component/label.h"
#include "framework/reflect/describe.h"

namespace kelo {
namespace {

constexpr int kVisibleRows = 7;
constexpr int kSpacers = 2;
constexpr Color kWheelColor = 0xFFFFFF;

}  // namespace

const ClassInfo& ChooserItem::staticClass() {
    using C = ChooserItem;
    static const ClassInfo info =
        Describe<C, VGroup>("kelo.framework.component.ChooserItem")
            .property("dataProivder", &C::dataProivder, &C::setDataProivder)
            .property(prop::itemLabelField, &C::itemLabelField, &C::setItemLabelField, &C::itemLabelField_)
            .property("defaultLabel", &C::defaultLabel, &C::setDefaultLabel, &C::defaultLabel_)
            .property("selectedItem", &C::selectedItem, &C::setSelectedItem)
            .property("maxCharNum", &C::maxCharNum, &C::setMaxCharNum)
            .property("textHorizontalAlign", &C::textHorizontalAlign, &C::setTextHorizontalAlign)
            .property(prop::fontSize, &C::fontSize, &C::setFontSize)
            .property(prop::fontColor, &C::fontColor, &C::setFontColor);
    return info;
}

double ChooserItem::standardHeight() {
    return kVisibleRows * Theme::componentHeight;
}

ChooserItem::ChooserItem() : mask_(create<ChoserMask>()) {
    setVerticalScrollEnabled(true);
    setBackgroundColor(kWheelColor);
    setBackgroundAlpha(1);
    setHeight(standardHeight());
    setScrollComplete([this] { snap(); });
    // As a layer of the container itself, the mask stays put while the rows scroll, and
    // `clearChildren` leaves it alone.
    addChildToSuper(*mask_);
}

void ChooserItem::refresh() {
    clearChildren();
    selectedItem_ = nullptr;
    VGroup::refresh();
    if (dataProivder_.isEmpty()) return;

    int preselected = 1;
    // This spacer takes index 0 and lets row 1 rest in the band at offset 0. In the loop,
    // `numChildren()` is thus the index of the row about to be added. If several labels match the
    // default, the last one wins.
    addSpacer(mask_->y1());
    for (const Value& item : dataProivder_) {
        const QString label = labelOf(item);
        if (label == defaultLabel_) preselected = numChildren();
        addRow(item, label);
    }
    // Has to be in place before `select`: the scroll range ends with the content, so without this
    // space the last rows could not reach the band.
    addSpacer(height() - mask_->y2());
    select(preselected);
}

void ChooserItem::layout() {
    VGroup::layout();
    mask_->setSize(width(), height());
    mask_->refresh();
}

void ChooserItem::setSelectedItem(const Value& item) {
    for (int row = 1; row <= rowCount(); ++row) {
        if (componentAt(row).data().looselyEquals(item)) return select(row);
    }
}

int ChooserItem::rowCount() const {
    // An empty column has no spacers either, so 0 - 2 is raised to 0.
    return std::max(0, numChildren() - kSpacers);
}

QString ChooserItem::labelOf(const Value& item) const {
    return (item.isText() || item.isNumber() ? item : item[itemLabelField_]).toString();
}

void ChooserItem::addSpacer(double height) {
    build<UIComponent>({prop::background = false, prop::width = width(), prop::height = height});
}

void ChooserItem::addRow(const Value& item, const QString& label) {
    auto& row = create<Label>();
    row.setFontSize(fontSize_);
    row.setFontColor(fontColor_);
    row.setHorizontalAlign(textHorizontalAlign_);
    row.setSize(width(), rowHeight());
    row.setData(item);
    // Before the row has a parent, to which its change would climb.
    row.setValue(label.size() > maxCharNum_ ? label.left(maxCharNum_) + "…" : label);
    attach(row);
}

void ChooserItem::select(int row) {
    const UIComponent& chosen = componentAt(row);
    selectedItem_ = chosen.data();
    positionChange(0, chosen.y() - mask_->y1());
}

void ChooserItem::snap() {
    if (rowCount() == 0) return;
    const Value former = selectedItem_;
    // Takes the rows to lie back to back. With rows 40 high, an offset of 95 gives 2.375, rounded
    // to 2, hence row 3, which `select` moves to offset 80.
    const int nearest = platform::toInt32(platform::roundHalfUp(verticalScrollPosition() / rowHeight())) + 1;
    select(std::clamp(nearest, 1, rowCount()));
    if (!selectedItem_.looselyEquals(former)) valueChanged(nullptr);
}

}  // namespace kelo

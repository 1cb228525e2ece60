/*
 * Keeps a row of wheels whose number can change, lays them out from left to right and collects
 * their selected items.
 */
#include "framework/component/wheel_picker.h"

#include "framework/reflect/describe.h"
#include "framework/system/kelo_system.h"
#include "framework/system/pop_up.h"

namespace kelo {

const ClassInfo& WheelPicker::staticClass() {
    static const ClassInfo info = Describe<WheelPicker, UIComponent>("kelo.framework.component.WheelPicker");
    return info;
}

WheelPicker::WheelPicker() {
    setHeight(ChooserItem::standardHeight());
    setColumnCount(1);
}

void WheelPicker::showAtBottom() {
    setWidth(screenWidth());
    // The height must be final before this call, since the top edge is derived from it.
    moveTo(0, screenHeight() - height());
    PopUp::show(*this);
}

void WheelPicker::setColumnCount(int count) {
    while (columnCount() < count) columns_.emplace_back(add<ChooserItem>());
    while (columnCount() > count) {
        // The Ref in columns_ is dropped last, so the wheel is still held while it is detached and
        // destroyed.
        removeChild(*columns_.back());
        columns_.back()->destory();
        columns_.pop_back();
    }
}

ChooserItem& WheelPicker::placeColumn(int index, double width, HAlign textAlign) {
    ChooserItem& wheel = column(index);
    // Columns must be placed in ascending order, because x comes from the current right edge of
    // the left neighbour.
    wheel.setX(index == 0 ? 0 : column(index - 1).rightEdge());
    wheel.setWidth(width);
    wheel.setTextHorizontalAlign(textAlign);
    return wheel;
}

QStringList WheelPicker::selectedTexts() const {
    QStringList texts;
    for (const Ref<ChooserItem>& wheel : columns_) texts.append(wheel->selectedItem().toString());
    return texts;
}

}  // namespace kelo

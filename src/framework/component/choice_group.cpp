/*
 * Builds a child for each item and passes font and cell size on to the children. `setDataProvider`
 * drops the old choices and creates new ones through the subclass's `createChoice`;
 * `setItemNumber` ends there too, so it also rebuilds them all. A choice carries its item as data,
 * or just as its label when the item is a text, and `itemOf` reads it back from there.
 */
#include "framework/component/choice_group.h"

#include "framework/array_list.h"
#include "framework/reflect/describe.h"

namespace kelo {

const ClassInfo& ChoiceGroup::staticClass() {
    using C = ChoiceGroup;
    static const ClassInfo info =
        withFont(Describe<C, Table>("kelo.framework.component.ChoiceGroup"))
            .property(prop::dataProvider, &C::dataProvider, &C::setDataProvider, &C::dataProvider_)
            .property(prop::itemLabelField, &C::itemLabelField, &C::setItemLabelField, &C::itemLabelField_)
            .property(prop::itemValueField, &C::itemValueField, &C::setItemValueField, &C::itemValueField_)
            .method("setItemNumber", &C::setItemNumber);
    return info;
}

void ChoiceGroup::refresh() {
    Table::refresh();
    for (Choice* choice : childrenOf<Choice>()) {
        setTextStyle(*choice);
        choice->refresh();
    }
}

Value ChoiceGroup::dataProvider() const {
    if (designMode() == 0) return dataProvider_;
    ArrayList captions;
    for (const Choice* choice : childrenOf<Choice>()) captions.addItem(choice->label());
    return captions;
}

void ChoiceGroup::setDataProvider(const Value& items) {
    clearChildren();
    dataProvider_ = items;
    for (const Value& item : items.items()) addChoice(item);
}

void ChoiceGroup::addChoice(const Value& item) {
    Choice& choice = createChoice();
    setTextStyle(choice);
    choice.setSize(gridWidth(), gridHeight());
    if (!item.isText()) choice.setData(item);
    choice.setLabel((item.isRecord() ? item[itemLabelField()] : item).toString());
    attach(choice);
}

void ChoiceGroup::setItemNumber(int count) {
    // Works on a copy, so that the stored list stays as it is until `setDataProvider` replaces it.
    // In the designer these are the captions, so records turn into texts.
    const ArrayList items = ArrayList(dataProvider()).copy();
    // An unchanged count returns here, which spares the choices and their state a rebuild.
    if (count < 0 || count == items.length()) return;
    while (items.length() < count) items.addItem(newItemCaption() + QString::number(items.length() + 1));
    // Cuts only when shrinking, as the loop has already brought a shorter list to `count`: from 3
    // to 5 items it appends captions numbered 4 and 5.
    items.setLength(count);
    setDataProvider(items);
}

void ChoiceGroup::setGridWidth(double width) {
    Table::setGridWidth(width);
    for (UIComponent* child : childrenOf()) {
        // Reads the getter, so that present children get the same width that `addChoice` gives to
        // new ones.
        child->setWidth(gridWidth());
        child->refresh();
    }
}

void ChoiceGroup::setGridHeight(double height) {
    Table::setGridHeight(height);
    for (UIComponent* child : childrenOf()) {
        child->setHeight(gridHeight());
        child->refresh();
    }
}

Value ChoiceGroup::itemOf(const Choice& choice) {
    return choice.data().isNull() ? choice.label() : choice.data();
}

Value ChoiceGroup::getItemValue(const Value& item) const {
    if (!item.isRecord()) return item;
    if (item.has(itemValueField())) return item[itemValueField()];
    return item.has(itemLabelField()) ? item[itemLabelField()] : nullptr;
}

}  // namespace kelo

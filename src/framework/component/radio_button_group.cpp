/*
 * Derives the group's value from its buttons instead of storing it: `selectedItem` looks for a
 * chosen button on each call. When a button is the target of `valueChanged`, the others are
 * cleared before the base class reports for the group. `setValue` goes the other way, setting the
 * buttons silently and then reporting once.
 */
#include "framework/component/radio_button_group.h"

#include "framework/component/radio_button.h"
#include "framework/reflect/describe.h"

namespace kelo {

const ClassInfo& RadioButtonGroup::staticClass() {
    using C = RadioButtonGroup;
    static const ClassInfo info = Describe<C, ChoiceGroup>("kelo.framework.component.RadioButtonGroup")
                                      .property(prop::multiline, &C::multiline, &C::setMultiline)
                                      .property(prop::wordWrap, &C::wordWrap, &C::setWordWrap)
                                      .property(prop::isHtmlText, &C::isHtmlText, &C::setIsHtmlText)
                                      .property(prop::boxSize, &C::boxSize, &C::setBoxSize)
                                      .property("selectedItem", &C::selectedItem);
    return info;
}

Choice& RadioButtonGroup::createChoice() {
    return create<RadioButton>();
}

// The group's own setters only store, so a changed `wordWrap` or `boxSize` reaches a button only
// when this runs for it.
void RadioButtonGroup::setTextStyle(Choice& choice) const {
    ChoiceGroup::setTextStyle(choice);
    choice.setIsHtmlText(isHtmlText_);
    choice.setMultiline(multiline_);
    choice.setWordWrap(wordWrap_);
    choice.setBoxSize(boxSize_);
}

void RadioButtonGroup::setDataProvider(const Value& items) {
    if (items.size() == 0) return clearChildren();
    ChoiceGroup::setDataProvider(items);
}

void RadioButtonGroup::setValue(const Value& value) {
    // With the item of value 1 chosen, "1" ends here and nothing is reported.
    if (value.looselyEquals(getValue())) return;
    for (RadioButton* button : childrenOf<RadioButton>()) {
        const Value own = getItemValue(itemOf(*button));
        // The empty text equals false loosely, but means "no answer" rather than "no".
        button->setValue(own.looselyEquals(value) && !(value.isBlank() && own.isBoolean()));
    }
    valueChanged(this);
}

Value RadioButtonGroup::selectedItem() const {
    // The first chosen button in child order decides, which matters when several items match a
    // value loosely.
    for (const RadioButton* button : childrenOf<RadioButton>()) {
        if (button->isChosen()) return itemOf(*button);
    }
    return Record();
}

void RadioButtonGroup::valueChanged(UIComponent* target, bool valueType) {
    // The call from `setValue` passes the group as target, so it skips this loop and keeps the
    // choice just made.
    if (dynamic_cast<RadioButton*>(target)) {
        for (RadioButton* button : childrenOf<RadioButton>()) {
            // `RadioButton::setValue` reports nothing, so clearing the others does not lead back
            // into this method.
            if (button != target) button->setValue(false);
        }
    }
    ChoiceGroup::valueChanged(this, valueType);
}

}  // namespace kelo

/*
 * Turns a list of values into ticks and the ticks back into a value, within a minimum and a
 * maximum count. The ticks live in the boxes alone, and the group collects them anew for each
 * answer. `setValue` and `setMaxSelected` work out which boxes are wanted and leave the changes to
 * `tickOnly`. A change in a box arrives at `valueChanged`, which keeps a maximum of 1.
 */
#include "framework/component/check_box_group.h"

#include <algorithm>

#include "framework/component/check_box.h"
#include "framework/reflect/describe.h"

namespace kelo {
namespace {

// A number goes through its text, so 12 becomes the one value "12". An empty text gives one empty
// value, not an empty list.
std::vector<Value> valuesIn(const Value& value) {
    if (!value.isText() && !value.isNumber()) return value.items();
    const QStringList parts = value.toString().split(',');
    return {parts.begin(), parts.end()};
}

template <class T>
void keepFirst(std::vector<T>& items, int count) {
    if (std::ssize(items) > count) items.resize(std::max(count, 0));
}

}  // namespace

const ClassInfo& CheckBoxGroup::staticClass() {
    using C = CheckBoxGroup;
    static const ClassInfo info =
        Describe<C, ChoiceGroup>("kelo.framework.component.CheckBoxGroup")
            .property(prop::valueType, &C::valueType, &C::setValueType, &C::valueType_)
            .property(prop::minSelected, &C::minSelected, &C::setMinSelected, &C::minSelected_)
            .property(prop::maxSelected, &C::maxSelected, &C::setMaxSelected, &C::maxSelected_)
            .property("selectedItems", &C::selectedItems);
    return info;
}

Choice& CheckBoxGroup::createChoice() {
    auto& box = create<CheckBox>();
    box.group_ = *this;
    return box;
}

void CheckBoxGroup::setValue(const Value& value) {
    std::vector<Value> values = valuesIn(value);
    // Duplicates count here: "a,a,b" with a maximum of 2 leaves only a.
    keepFirst(values, maxSelected());
    // Values that equal the present ones, order included, change and report nothing. An empty list
    // goes on, so that it can untick the boxes.
    if (!values.empty() && std::ranges::equal(getValueAsArray().items(), values, &Value::looselyEquals))
        return;

    std::vector<CheckBox*> wanted = childrenOf<CheckBox>();
    std::erase_if(wanted, [&](const CheckBox* box) {
        return std::ranges::find(values, getItemValue(itemOf(*box))) == values.end();
    });
    // On the way to a legal set of ticks the count may pass a limit, which must not stop it there.
    tickOnly(wanted, !allowsCount(static_cast<int>(wanted.size())));
}

// With `askLimits`, a box that may not change is left as it is: with a minimum of 2 and A and B
// ticked, wanting A alone keeps both. The ticks are counted anew for each box.
void CheckBoxGroup::tickOnly(const std::vector<CheckBox*>& wanted, bool askLimits) {
    std::vector<CheckBox*> boxes = childrenOf<CheckBox>();
    std::ranges::reverse(boxes);
    for (CheckBox* box : boxes) {
        if (askLimits && !box->canChange()) continue;
        const bool on = std::ranges::find(wanted, box) != wanted.end();
        box->changeTo(on ? CheckBox::State::On : CheckBox::State::Off);
    }
    valueChanged(this);
}

Value CheckBoxGroup::getValue() const {
    Value values = getValueAsArray();
    if (values.isNull() || !allowsCount(values.size())) return nullptr;
    if (valueType() == "Array") return values;
    const ArrayList list(values);
    return valueType() == "ArrayList" ? Value(list) : list.join(",");
}

Value CheckBoxGroup::getValueAsArray() const {
    const Array values;
    for (const Value& item : selectedItems()) values.append(getItemValue(item));
    return values.isEmpty() ? Value(nullptr) : values;
}

ArrayList CheckBoxGroup::selectedItems() const {
    ArrayList items;
    for (const CheckBox* box : tickedBoxes()) items.addItem(itemOf(*box));
    return items;
}

std::vector<CheckBox*> CheckBoxGroup::tickedBoxes() const {
    std::vector<CheckBox*> boxes = childrenOf<CheckBox>();
    // A box in the null state counts as not ticked.
    std::erase_if(boxes, [](const CheckBox* box) { return !box->isOn(); });
    return boxes;
}

void CheckBoxGroup::setMaxSelected(int count) {
    maxSelected_ = count;
    std::vector<CheckBox*> ticked = tickedBoxes();
    if (std::ssize(ticked) <= count) return;
    keepFirst(ticked, count);
    // Does not ask the limits, or the minimum could stop the unticking halfway.
    tickOnly(ticked, false);
}

void CheckBoxGroup::valueChanged(UIComponent* target, bool valueType) {
    if (const auto* changed = dynamic_cast<CheckBox*>(target);
        changed && changed->isOn() && maxSelected() == 1) {
        // The others are unticked before the base reports the change, so that a single tick is
        // found then.
        for (CheckBox* box : tickedBoxes()) {
            if (box != changed) box->setValueWithOutChange(false, true);
        }
    }
    ChoiceGroup::valueChanged(this, valueType);
}

}  // namespace kelo

/*
 * Places a mark and its caption side by side and passes clicks on to the subclass. A subclass
 * calls `placeCaption` first and `markX` after it, because `markX` reads the field width that
 * `placeCaption` sets.
 */
#include "framework/component/choice.h"

#include <algorithm>

#include "framework/reflect/describe.h"

namespace kelo {
namespace {

constexpr double kMarkInset = 2;
constexpr int kEditingDesignLevel = 3;

}  // namespace

const ClassInfo& Choice::staticClass() {
    using C = Choice;
    static const ClassInfo info =
        Describe<C, Text>("kelo.framework.component.Choice")
            .property(prop::label, &C::label, &C::setLabel)
            .resetsTo(prop::label, "")
            .property(prop::labelDirection, &C::labelDirection, &C::setLabelDirection, &C::labelDirection_)
            .property(prop::boxSize, &C::boxSize, &C::setBoxSize, &C::boxSize_);
    return info;
}

Choice::Choice() : mark_(add<platform::Shape>()) {
    // The listener calls the pure virtual `beginClick` only when a click comes, by which time the
    // subclass is built.
    listenForClicks();
}

void Choice::refresh() {
    Text::refresh();
    listenForClicks();  // A text that has become editable has taken the click for itself.
}

void Choice::listenForClicks() {
    addOrRemoveEvent(
        EventType::Click, [this](UIComponent& /*self*/, PointerEvent& event) { beginClick(event); },
        Slot::Begin);
}

bool Choice::meansOn(const Value& value) {
    return value == Value(true) || value == Value("true") || value == Value("是");
}

bool Choice::isBeingEdited() const {
    return designMode() >= kEditingDesignLevel;
}

void Choice::placeCaption(double inset, bool fillsAtTop) {
    // With a width of 100, a box of 30 and an inset of 1, the field is 66 wide. A caption on the
    // right starts at 33; one on the left starts at 1, and `markX` then answers 67.
    const double markRoom = boxSize() + kMarkInset;
    const double room = height() - 2 * getBorderSize();
    TextField& field = textField();
    field.setWidth(hasCaption() ? width() - 2 * inset - markRoom : 0);
    const bool fills = fillsAtTop && verticalAlign() != VAlign::Center && verticalAlign() != VAlign::Bottom;
    field.setHeight(fills ? room : std::min(textHeight(), room));
    // The field may be lower than its text, so the start of the text has to be brought into view.
    field.scrollToFirstLine();
    field.moveTo(labelDirection() == HAlign::Right ? inset + markRoom : inset,
                 getBorderSize() + alignedOffset(verticalAlign(), room - field.height()));
}

double Choice::markX() const {
    if (!hasCaption()) return (width() - drawnWidth()) / 2 + 1;
    return labelDirection() == HAlign::Right ? kMarkInset : textField().width() + 1;
}

}  // namespace kelo

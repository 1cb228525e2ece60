/*
 * Stores the chosen state in the visibility of the picture, with no flag beside it: `setValue`
 * shows the picture and hides the ring, and `isChosen` reads it back. A click that chooses the
 * button also reports the change, and `layout` puts both shapes in one place.
 */
#include "framework/component/radio_button.h"

#include "framework/reflect/describe.h"

namespace kelo {
namespace {

constexpr Color kRingColor = 0xB5B5B5;

}  // namespace

const ClassInfo& RadioButton::staticClass() {
    static const ClassInfo info = Describe<RadioButton, Choice>("kelo.framework.component.RadioButton");
    return info;
}

RadioButton::RadioButton()
    : picture_(build<Image>(
          {prop::width = boxSize(), prop::height = boxSize(), prop::visible = false, prop::bubble = false})) {
    picture_->setValue("images/radioButtonCheck.png");
}

void RadioButton::setValue(const Value& value) {
    picture_->setVisible(meansOn(value));
    // Has to follow the line above, because `isChosen` reads the picture's visibility.
    mark().setVisible(!isChosen());
}

void RadioButton::beginClick(PointerEvent& event) {
    if (isOnCaption(event) && isBeingEdited()) return;
    // A click on a chosen button does nothing, except during editing, when it clears the button
    // without a report.
    if (!isChosen()) {
        setValue(true);
        valueChanged(this);
    } else if (isBeingEdited()) {
        setValue(false);
    }
}

void RadioButton::layout() {
    placeCaption(0, true);
    drawCircle();
}

void RadioButton::drawCircle() {
    const double radius = platform::roundHalfUp(boxSize() / 2);
    // With a box of 20 and a border of 1, the path has radius 9 and the stroke is 2 wide, so the
    // ring spans 8 to 10 and ends at the box's edge.
    mark()
        .graphics()
        .clear()
        .setStroke({2 * borderSize(), kRingColor})
        .drawCircle({radius, radius}, radius - borderSize());
    mark().moveTo(markX(), (height() - boxSize()) / 2);
    picture_->sizeChange(boxSize(), boxSize());
    picture_->moveTo(mark().x(), mark().y());
}

}  // namespace kelo

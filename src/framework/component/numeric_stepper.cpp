#include "framework/component/numeric_stepper.h"

#include <algorithm>
#include <cmath>

#include "framework/reflect/describe.h"
#include "framework/tools/reg_exps.h"

namespace kelo {
namespace {

/// NaN for anything but a number or the text of one.
double numberIn(const Value& value) {
    if (value.isNumber()) return value.toNumber();
    const QString text = value.isText() ? value.toString().trimmed() : QString();
    return text.isEmpty() ? kNaN : platform::textToNumber(text);
}

int decimalsOf(double number) {
    return static_cast<int>(platform::numberToText(number).section('.', 1).size());
}

}  // namespace

const ClassInfo& NumericStepper::staticClass() {
    using C = NumericStepper;
    static const ClassInfo info =
        Describe<C, Text>("kelo.framework.component.NumericStepper")
            .property(prop::minimum, &C::minimum, &C::setMinimum, &C::minimum_)
            .property(prop::maximum, &C::maximum, &C::setMaximum, &C::maximum_)
            .property(prop::minField, &C::minField, &C::setMinField, &C::minField_)
            .property(prop::maxField, &C::maxField, &C::setMaxField, &C::maxField_)
            .property(prop::stepSize, &C::stepSize, &C::setStepSize, &C::stepSize_)
            .property(prop::unit, &C::unit, &C::setUnit, &C::unit_)
            .property(prop::dropListEnabled, &C::dropListEnabled, &C::setDropListEnabled,
                      &C::dropListEnabled_)
            .property(prop::popUpWidth, &C::popUpWidth, &C::setPopUpWidth, &C::popUpWidth_);
    return info;
}

NumericStepper::NumericStepper() : unitUI_(create<Label>()) {
    unitUI_->setArgs(
        {prop::bubble = false, prop::leftMargin = 0, prop::rightMargin = 0, prop::visible = false});
    addChildAt(*unitUI_, 0);
    // What a tap finds in the field, such as the first 0, is to be typed over rather than typed beside; and
    // so is the value it was given on any later tap, until the user has changed it.
    textField().setSelectsAllOnPress(true);
    textField().setSelectsAllWhile([this] { return getText() == givenText_; });
    addOrRemoveEvent(
        EventType::KeyDown, [this](UIComponent& /*self*/, KeyEvent& event) { KEY_DOWN(event); }, Slot::Begin);
    addOrRemoveEvent(
        EventType::MouseWheel, [this](UIComponent& /*self*/, PointerEvent& event) { MOUSE_WHEEL(event); },
        Slot::Begin);
}

void NumericStepper::refresh() {
    refreshUnit();
    Text::refresh();
    setValueWithOutChange(getValue());
}

void NumericStepper::refreshUnit() {
    unitUI_->setVisible(!unit_.isEmpty());
    if (unit_.isEmpty()) return;
    unitUI_->setValue(unit_);
    unitUI_->setArgs({prop::height = height(), prop::fontSize = fontSize(), prop::fontColor = fontColor(),
                      prop::fontFamily = fontFamily(), prop::verticalAlign = verticalAlign()});
    unitUI_->refresh();
    unitUI_->sizeChange(unitUI_->textWidth(), height());
}

void NumericStepper::layout() {
    Text::layout();
    if (!unitUI_->visible()) return;
    textField().setWidth(textField().width() - unitUI_->width());
    unitUI_->moveTo(textField().width(), (height() - unitUI_->height()) / 2);
}

void NumericStepper::setValue(const Value& value) {
    settle(value);
    givenText_ = getText();
}

void NumericStepper::settle(const Value& value) {
    const Value before = settledValue_;
    Value number = nullptr;
    if (const double wanted = numberIn(value); !std::isnan(wanted)) number = snapIntoRange(wanted);
    tempValue_ = number.isNull() && !editable() ? "0" : number.toString();
    show(tempValue_);
    if (number != before) valueChanged(this);
}

Value NumericStepper::getValue() const {
    const double number = numberIn(getText());
    return std::isnan(number) ? Value(nullptr) : snap(number);
}

void NumericStepper::show(const QString& text) {
    setText(text);
    settledValue_ = getValue();
}

bool NumericStepper::validateFunction() {
    const QString typed = getText();
    if (typed.isEmpty()) {
        settledValue_ = nullptr;
        return true;
    }
    const RegExps& patterns = RegExps::current();
    const RegExps::Pattern& pattern =
        platform::isWholeNumber(stepSize()) ? patterns.integer : patterns.number;
    if (typed == "-" || !pattern.test(typed)) {
        show(tempValue_);
        return false;
    }
    settle(typed);
    return true;
}

void NumericStepper::setStepSize(double step) {
    if (step > 0) stepSize_ = step;
}

double NumericStepper::boundFrom(const QString& member, double otherwise) const {
    return !member.isEmpty() && data().has(member) ? data()[member].toNumber() : otherwise;
}

double NumericStepper::formatValue(double number) const {
    return QString::number(number, 'f', decimalsOf(stepSize())).toDouble();
}

double NumericStepper::snap(double number) const {
    return formatValue(platform::roundHalfUp(number / stepSize()) * stepSize());
}

/// A bound need not be a multiple of the step, so the nearest multiple may lie beyond it.
double NumericStepper::snapIntoRange(double number) const {
    const double nearest = snap(number < minimum() ? minimum() : std::min(number, maximum()));
    if (nearest > maximum()) return snap(nearest - stepSize());
    return nearest < minimum() ? snap(nearest + stepSize()) : nearest;
}

void NumericStepper::KEY_DOWN(const KeyEvent& event) {
    if (!takesSteps()) return;
    if (event.keyCode() == platform::key::up) stepBy(1);
    if (event.keyCode() == platform::key::down) stepBy(-1);
}

void NumericStepper::MOUSE_WHEEL(PointerEvent& event) {
    if (!takesSteps()) return;
    event.stopPropagation();
    if (textField().hasFocus()) stepBy(event.wheelSteps());
}

/// A step past a bound does nothing; it does not stop at the bound.
void NumericStepper::stepBy(int steps) {
    const Value present = getValue();
    if (present.isNull()) return;
    const double next = formatValue(present.toNumber() + steps * stepSize());
    if (steps > 0 ? next <= maximum() : next >= minimum()) settle(next);
}

}  // namespace kelo

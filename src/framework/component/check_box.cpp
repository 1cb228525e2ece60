/*
 * Keeps one of three states and draws it as a square with a tick, with a smaller filled square, or
 * empty. A click goes through `setValue`, which asks the group's limits and then hands over to
 * `changeTo` to replace, redraw and report the state. The group calls `changeTo` directly, so
 * there it decides itself whether the limits are asked.
 */
#include "framework/component/check_box.h"

#include <vector>

#include "framework/component/check_box_group.h"
#include "framework/reflect/describe.h"
#include "framework/tools/color_util.h"

namespace kelo {
namespace {

constexpr double kNullMarkInset = 4;
constexpr double kNullMarkAlpha = 0.7;

constexpr double kTickGrid = 48;
constexpr QPointF kTick[] = {{7, 34}, {13, 26}, {21, 35}, {37, 2}, {24, 45}, {13, 32}};
constexpr double kTickLineWidth = 2;
constexpr double kTickLineAlpha = 0.5;
constexpr double kTickBrightness = -50;

}  // namespace

const ClassInfo& CheckBox::staticClass() {
    using C = CheckBox;
    static const ClassInfo info =
        Describe<C, Choice>("kelo.framework.component.CheckBox")
            .property(prop::allowNull, &C::allowNull, &C::setAllowNull, &C::allowNull_)
            .property(prop::chineseMode, &C::chineseMode, &C::setChineseMode, &C::chineseMode_)
            .property(prop::isValueChangeByText, &C::isValueChangeByText, &C::setIsValueChangeByText,
                      &C::isValueChangeByText_);
    return info;
}

void CheckBox::refresh() {
    Choice::refresh();
    textField().setVisible(hasCaption());
}

void CheckBox::setValue(const Value& value) {
    if (!canChange()) return;
    if (value.isNull() && allowNull()) return changeTo(State::Null);
    // A null that is not allowed ends up here too and unticks the box.
    changeTo(meansOn(value) ? State::On : State::Off);
}

Value CheckBox::getValue() const {
    if (value_ == State::Null) return nullptr;
    if (chineseMode()) return isOn() ? "是" : "否";
    return isOn();
}

// A ticked box may change unless the count stands at the minimum: with a minimum of 2 and two
// ticks, neither can go. At a maximum of 1 a new tick is let through, because the group then
// clears the other one. The null state may be left whatever the count.
bool CheckBox::canChange() const {
    if (!group_ || value_ == State::Null) return true;
    const int ticked = group_->selectedItems().length();
    if (isOn()) return ticked != group_->minSelected();
    return group_->maxSelected() == 1 || ticked != group_->maxSelected();
}

void CheckBox::changeTo(State state) {
    if (state == value_) return;
    // Set before drawing and reporting, as both depend on it. An equal state has returned above,
    // without an event.
    value_ = state;
    drawBox();
    valueChanged(this);
}

void CheckBox::beginClick(PointerEvent& event) {
    if (isOnCaption(event) && (isBeingEdited() || !isValueChangeByText())) return;
    // From null this ticks the box, so a click never leads back to null.
    setValue(!isOn());
    if (!isValueChangeByText()) event.stopPropagation();
}

void CheckBox::beginMouseOver() {
    Choice::beginMouseOver();
    drawBox();
}

void CheckBox::beginMouseOut() {
    Choice::beginMouseOut();
    drawBox();
}

void CheckBox::layout() {
    placeCaption(getBorderSize());
    drawBox();
}

void CheckBox::drawBox() {
    const double side = boxSize();
    platform::Graphics& surface = mark().graphics().clear();
    surface.setStroke({2 * borderSize(), borderColor(), 1, false, false}).drawRect({0, 0, side, side});
    mark().moveTo(hasCaption() ? markX() : platform::roundHalfUp(markX()),
                  platform::roundHalfUp((height() - side) / 2));
    if (value_ == State::Null) {
        // For a side of 30 this is 21, so the inner square runs from 4 to 25.
        const double inner = side - 2 * kNullMarkInset - 1;
        surface.setStroke({1, borderColor(), kNullMarkAlpha})
            .setFill({borderColor(), kNullMarkAlpha})
            .drawRect({kNullMarkInset, kNullMarkInset, inner, inner});
    }
    if (isOn()) _drawCheck();
}

void CheckBox::_drawCheck() {
    std::vector<QPointF> corners;
    // The corners lie on a grid of 48, so in a box of 24 the point (7, 34) lands at (3.5, 17).
    for (const QPointF corner : kTick) corners.push_back(corner * boxSize() / kTickGrid);
    mark()
        .graphics()
        .setStroke({kTickLineWidth, borderColor(), kTickLineAlpha})
        .setFill({ColorUtil::adjustBrightness2(borderColor(), kTickBrightness)})
        .drawPolygon(corners);
}

}  // namespace kelo

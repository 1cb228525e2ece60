/*
 * Splits the bar into two label buttons on the first refresh() and passes a tap on either to one
 * shared handler. The width must be set before, as the buttons take their size and position from
 * it.
 */
#include "app/course/finishedcoursedetail/page_button.h"

#include "app/palette.h"
#include "app/tool.h"
#include "framework/reflect/describe.h"

namespace yumo::course::finishedcoursedetail {
namespace {

constexpr double kHeight = 100;
constexpr Color kGreen = 0x4CB58A;
constexpr double kPressedAlpha = 0.6;

}  // namespace

const ClassInfo& PageButton::staticClass() {
    static const ClassInfo info =
        Describe<PageButton, UIComponent>("kelo.yumo.course.finishedcoursedetail.PageButton");
    return info;
}

// A height set from outside wins over the scaled default.
double PageButton::height() const {
    return height_.value_or(scaled(kHeight));
}

void PageButton::refresh() {
    UIComponent::refresh();
    if (numChildren() > 0) return;
    addButton("宝贝作业", kGreen, 0);
    // Starts where the first button ends: a bar 720 wide gives two buttons of 360, at 0 and 360.
    addButton("点评老师", palette::accent, width() / 2);
}

void PageButton::addButton(const QString& text, Color color, double x) {
    Label& button =
        Tool::createLabel(text, width() / 2, height(), x, 0,
                          {prop::background = true, prop::backgroundColor = color, prop::backgroundAlpha = 1,
                           prop::mouseOverrideEffect = true, prop::mouseOverAlpha = kPressedAlpha,
                           prop::fontColor = palette::white, prop::fontSize = Theme::fontSize_big,
                           prop::horizontalAlign = HAlign::Center},
                          this);
    button.setValueField(text);
    // buttonClick_ is read at the time of the tap, so a handler set after the buttons were built
    // still takes effect.
    button.setClick([this](Label& tapped) { tapped.executeEvent(buttonClick_); });
}

}  // namespace yumo::course::finishedcoursedetail

/*
 * Builds the message box from top to bottom: picture, message, row of buttons. The constructor
 * sets a height for a message of one line, `addMessage` may raise it, and `addButtons` places its
 * row by the height it finds, so the message has to come first. A press hands the button's label
 * to the handler given at construction.
 */
#include "framework/system/alert_box.h"

#include <algorithm>
#include <cmath>

#include "framework/component/builders.h"
#include "framework/component/label.h"
#include "framework/system/kelo_system.h"

namespace kelo {
namespace {

constexpr double kWidth = 400;
constexpr double kTipWidth = 244;
constexpr double kTipHeight = 96;
constexpr Color kRuleColor = 0xDBDBDB;
constexpr Color kOtherButtonColor = 0xCCCCCC;
/// What a box of the longest message leaves of the screen, above and below it together, in rows.
constexpr double kScreenMargin = 1;

double rowHeight() {
    return std::trunc(Theme::componentHeight * 1.5);
}

double radius() {
    return 2 * Theme::cornerRadius;
}

}  // namespace

AlertBox::AlertBox(QString text, QStringList buttonLabels, PressHandler press)
    : text_(std::move(text)), buttonLabels_(std::move(buttonLabels)), press_(std::move(press)) {
    setBackground(false);
    // Two rows: one for the message and one for the buttons.
    setSize(scaled(kWidth), scaled(kTipHeight) + 2 * rowHeight() + 1);
}

void AlertBox::refresh() {
    // The children are built once. Without this a second refresh would add them again and could
    // raise the height again.
    if (numChildren() > 0) return;
    builders::createImage("images/tip.png", scaled(kTipWidth), scaled(kTipHeight),
                          width() - scaled(kTipWidth), 0, this);
    addMessage();
    addButtons();
}

void AlertBox::addMessage() {
    auto& message = build<Label>({prop::valueField = "content", prop::y = scaled(kTipHeight),
                                  prop::width = width(), prop::height = rowHeight(), prop::background = true,
                                  prop::cornerRadius = {radius(), radius(), 0, 0}, prop::multiline = true,
                                  prop::wordWrap = true, prop::horizontalAlign = HAlign::Center,
                                  prop::fontSize = Theme::fontSize * 1.2});
    message.setValue(text_);
    // Every line past the first makes the message and the box taller by its height, so that the text keeps
    // the margins of a message of one line above and below it; but only as many lines as leave the box
    // within the screen, as its buttons are the only way out of it.
    const int lines = message.numLines();
    if (lines <= 1) return;
    // The average height of a line, which can be measured only once the text is set.
    const double lineHeight = message.textField().textHeight() / lines;
    const double room = screenHeight() - kScreenMargin * rowHeight() - height();
    // With room for 50, a line height of 20 and five lines, two more lines fit: three are shown
    // and the box grows by 40. When there is no room left the result is negative and is held at
    // one line, so the box never shrinks.
    const int shown = std::clamp(1 + static_cast<int>(std::floor(room / lineHeight)), 1, lines);
    const double grown = (shown - 1) * lineHeight;
    message.sizeChange(message.width(), message.height() + grown);
    setHeight(height() + grown);
}

void AlertBox::addButtons() {
    const double top = height() - rowHeight();
    const double rule = Theme::borderSize;
    // The fill set here also serves the upright rules drawn in the loop below.
    graphics().setFill({kRuleColor}).drawRect({0, top - rule, width(), rule});

    const std::vector<int> widths = alertButtonWidths(width(), static_cast<int>(buttonLabels_.size()), rule);
    double x = 0;
    for (int index = 0; index < std::ssize(widths); ++index) {
        // Each rule fills the gap to the left of its button, so the first button has none.
        if (index > 0) graphics().drawRect({x - rule, top, rule, rowHeight()});
        addButton(index, x, widths[index]);
        x += widths[index] + rule;
    }
}

void AlertBox::addButton(int index, double x, double buttonWidth) {
    // The last button stands out by its colour. A single button is first and last at once and gets
    // both lower corners rounded.
    const bool isLast = index == buttonLabels_.size() - 1;
    auto& button =
        build<Label>({prop::x = x, prop::y = height() - rowHeight(), prop::width = buttonWidth,
                      prop::height = rowHeight(), prop::background = true,
                      prop::cornerRadius = {0, 0, index == 0 ? radius() : 0, isLast ? radius() : 0},
                      prop::horizontalAlign = HAlign::Center, prop::fontSize = Theme::fontSize * 1.3,
                      prop::fontColor = isLast ? Theme::systemColor : kOtherButtonColor,
                      prop::mouseOverrideEffect = true});
    button.setValue(buttonLabels_[index]);
    // The label is looked up at the time of the press, so `buttonLabels_` must stay unchanged once
    // the buttons exist.
    button.setClick([this, index] { press_(buttonLabels_[index]); });
}

std::vector<int> alertButtonWidths(double rowWidth, int count, double gap) {
    // A row has one gap fewer than buttons, so one gap is added to the width to give each button
    // its own. For a width of 400, three buttons and a gap of 1, `base` is 132 and `rest` is 401 -
    // 399 = 2, which makes 133, 132 and 133; with two gaps that is 400 again.
    const int base = platform::toInt32((rowWidth + gap) / count - gap);
    const int rest = platform::toInt32(rowWidth + gap - (base + gap) * count);
    std::vector<int> widths(count, base);
    if (count > 1) {
        // The first button takes the larger half of an odd rest.
        widths.front() += rest - rest / 2;
        widths.back() += rest / 2;
    }
    return widths;
}

}  // namespace kelo

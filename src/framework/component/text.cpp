/*
 * Keeps one text field in step with the component's style, size and value. A new value enters
 * through `setValue`, which may swap in the placeholder, remembers the text and reports the
 * change; `setText` then rounds and lays out, and `writeField` fills the field. The field itself
 * holds the current text, so reading the value means reading the field. `refresh`, `sizeChange`
 * and `setText` each run `layout`, because the field's height and place depend on both the text
 * and the room.
 */
#include "framework/component/text.h"

#include <algorithm>
#include <cmath>

#include "framework/reflect/describe.h"
#include "framework/tools/math_util.h"
#include "platform/device/host.h"

// Style, layout and the value. Typing is in text_editing.cpp.
namespace kelo {
namespace {

// The field keeps a gutter on both sides, hence twice.
constexpr double kGutters = 2 * TextField::kGutter;

// `None` has no counterpart in the field and becomes `Left`.
platform::TextAlign toTextAlign(HAlign align) {
    if (align == HAlign::Center) return platform::TextAlign::Center;
    return align == HAlign::Right ? platform::TextAlign::Right : platform::TextAlign::Left;
}

}  // namespace

const ClassInfo& Text::staticClass() {
    using C = Text;
    // `restrict`, `maxChars` and `decimalDigits` name members of `Typing` as their storage, since
    // they live in the side block and not in the component. Entries with a getter alone, such as
    // `textWidth`, are computed from the field and cannot be set.
    static const ClassInfo info =
        Describe<C, UIComponent>("kelo.framework.component.Text")
            .property(prop::fontFamily, &C::fontFamily, &C::setFontFamily, &C::fontFamily_)
            .property(prop::fontSize, &C::fontSize, &C::setFontSize, &C::fontSize_)
            .property(prop::fontColor, &C::fontColor, &C::setFontColor, &C::fontColor_)
            .property(prop::fontAlpha, &C::fontAlpha, &C::setFontAlpha, &C::fontAlpha_)
            .property(prop::mouseOverFontColor, &C::mouseOverFontColor, &C::setMouseOverFontColor,
                      &C::mouseOverFontColor_)
            .property(prop::mouseOverFontAlpha, &C::mouseOverFontAlpha, &C::setMouseOverFontAlpha,
                      &C::mouseOverFontAlpha_)
            .property(prop::bold, &C::bold, &C::setBold, &C::bold_)
            .property(prop::italic, &C::italic, &C::setItalic, &C::italic_)
            .property(prop::underline, &C::underline, &C::setUnderline, &C::underline_)
            .property(prop::leading, &C::leading, &C::setLeading, &C::leading_)
            .property(prop::leftMargin, &C::leftMargin, &C::setLeftMargin, &C::leftMargin_)
            .property(prop::rightMargin, &C::rightMargin, &C::setRightMargin, &C::rightMargin_)
            .property(prop::horizontalAlign, &C::horizontalAlign, &C::setHorizontalAlign,
                      &C::horizontalAlign_)
            .property(prop::verticalAlign, &C::verticalAlign, &C::setVerticalAlign, &C::verticalAlign_)
            .property(prop::multiline, &C::multiline, &C::setMultiline, &C::multiline_)
            .property(prop::wordWrap, &C::wordWrap, &C::setWordWrap, &C::wordWrap_)
            .property(prop::isHtmlText, &C::isHtmlText, &C::setIsHtmlText, &C::isHtmlText_)
            .property(prop::displayAsPassword, &C::displayAsPassword, &C::setDisplayAsPassword,
                      &C::displayAsPassword_)
            .property(prop::selectable, &C::selectable, &C::setSelectable, &C::selectable_)
            .property(prop::oftenValidateAbled, &C::oftenValidateAbled, &C::setOftenValidateAbled,
                      &C::oftenValidateAbled_)
            .property(prop::editable, &C::editable, &C::setEditable, &C::editable_)
            .property(prop::restrict, &C::restrict, &C::setRestrict, &Typing::restrict)
            .property(prop::maxChars, &C::maxChars, &C::setMaxChars, &Typing::maxChars)
            .property(prop::decimalDigits, &C::decimalDigits, &C::setDecimalDigits, &Typing::decimalDigits)
            .property("textField", &C::textField)
            .property("textWidth", &C::textWidth)
            .property("textHeight", &C::textHeight)
            .property("length", &C::length)
            .property("numLines", &C::numLines)
            .property("caretIndex", &C::caretIndex)
            .property("selectionBeginIndex", &C::selectionBeginIndex)
            .property("selectionEndIndex", &C::selectionEndIndex)
            .method("validateFunction", &C::validateFunction);
    return info;
}

Text::Text() : textField_(add<TextField>()) {}

void Text::refresh() {
    UIComponent::refresh();
    TextField& field = textField();
    field.setSize(width(), height());
    field.setAlpha(fontAlpha());
    field.setMultiline(multiline());
    field.setWordWrap(wordWrap());
    field.setDisplayAsPassword(displayAsPassword());
    field.setRestrict(restrict());
    field.setMaxChars(maxChars());
    applyEditable();
    field.setDefaultTextFormat(createTextFormat());
    // Writes the field's own text back under the new format. Going past `setText` means that
    // nothing is rounded again and that `layout` runs just once, at the end, when format and text
    // are both in place to be measured.
    writeField(getText());
    layout();
}

bool Text::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    textField().setWidth(this->width());
    layout();
    return true;
}

void Text::destory() {
    UIComponent::destory();
    // An empty listener takes the place of the old one and typing is turned off, so that the field
    // no longer reports edits to a component that is finished.
    textField().setEditListener({});
    textField().setEditable(false);
}

void Text::setDesignMode(int level) {
    UIComponent::setDesignMode(level);
    // The design mode decides whether the text is editable when `setEditable` was never called, so
    // the field has to be brought up to date.
    refresh();
}

void Text::layout() {
    TextField& field = textField();
    const double inset = getBorderSize();
    const double room = height() - 2 * inset;
    const VAlign align = verticalAlign();
    // `Top` and `None` give the field all the room; the text then starts at the top by itself.
    const bool fills = align != VAlign::Center && align != VAlign::Bottom;
    // The width is set before the height, since `textHeight` depends on where wrapped lines break.
    field.setWidth(width() - 2 * inset);
    // Centred or at the bottom, the field is only as high as its text and is then moved. With a
    // height of 50, a border of 1 and a text of 20, the room is 48, half of the free 28 is 14, and
    // the field stands at 15. The limit to `room` keeps a tall text from starting above the
    // border.
    field.setHeight(fills ? room : std::min(textHeight(), room));
    field.scrollToFirstLine();
    field.moveTo(inset, fills ? inset : inset + alignedOffset(align, room - field.height()));
}

double Text::textWidth() const {
    // Includes the border on both sides, unlike `textHeight`, so `fitWidth` can use it as it is
    // while `fitHeight` has to add the border.
    return textField().textWidth() + leftMargin() + rightMargin() + kGutters + 2 * getBorderSize();
}

void Text::fitWidth() {
    sizeChange(textWidth(), height());
}

void Text::fitHeight(std::optional<double> limit) {
    const double needed = textHeight() + 2 * getBorderSize();
    // Without a limit, `needed` is compared with itself and wins. With 80 needed and a limit of
    // 60, the component becomes 60 high.
    sizeChange(width(), std::min(needed, limit.value_or(needed)));
}

double Text::textHeight() const {
    const bool onWindows = platform::Host::current().device().operatingSystem.contains("Windows");
    // The allowance on top of the measured text depends on the system: a quarter of the font size
    // on Windows, so 5 for a size of 20, and the scaled gutters elsewhere.
    return textField().textHeight() + (onWindows ? fontSize() / 4.0 : scaled(kGutters));
}

TextFormat Text::createTextFormat() const {
    return {.font = fontFamily(),
            .size = fontSize(),
            .color = fontColor(),
            .bold = bold(),
            .italic = italic(),
            .underline = underline(),
            .align = toTextAlign(horizontalAlign()),
            .leading = leading(),
            .leftMargin = leftMargin(),
            .rightMargin = rightMargin()};
}

void Text::setTextFormat(const std::optional<TextFormat>& format, int beginIndex, int endIndex) {
    textField().setTextFormat(format, beginIndex, endIndex);
}

void Text::setValue(const Value& value) {
    // The placeholder stands in for a blank value only while the field has no focus; otherwise the
    // hint would appear under the caret as if it had been typed.
    const QString text = value.isBlank() && !textField().hasFocus() ? placeholder() : value.toString();
    // Compares with what the field shows, so setting the same text again neither writes nor
    // reports.
    if (text == getText()) return;
    // Holds the text as it was given, before `setText` rounds it for display.
    tempValue_ = text;
    setText(text);
    valueChanged(this);
}

QString Text::getText() const {
    return isHtmlText() ? textField().htmlText() : textField().text();
}

void Text::setText(const QString& text) {
    const std::optional<int> digits = decimalDigits();
    // `digits` tests whether a count is set, not whether it differs from 0, so 0 rounds to whole
    // numbers. The empty text and the placeholder are left alone, as neither is a number to round.
    const bool rounds = digits && !text.isEmpty() && text != placeholder();
    writeField(rounds ? MathUtil::ToFixed(text, *digits) : text);
    layout();
}

void Text::writeField(const QString& text) {
    isHtmlText() ? textField().setHtmlText(text) : textField().setText(text);
    // The look depends on whether the field now holds the hint or a real text, so it is renewed
    // after each write.
    if (!placeholder().isEmpty()) applyPlaceholderLook();
}

void Text::setDecimalDigits(const Value& digits) {
    // The blank test comes first, so a blank value unsets the rounding whatever number it might
    // convert to.
    const bool isNumber = !digits.isBlank() && !std::isnan(digits.toNumber());
    editTyping().decimalDigits = isNumber ? std::optional(digits.toInt()) : std::nullopt;
}

void Text::showFontColor(Color color, double alpha) {
    // A placeholder keeps its own colour even while pressed; only the alpha follows the caller.
    textField().setTextColor(showsPlaceholder() ? typing().placeholderColor : color);
    textField().setAlpha(alpha);
}

void Text::beginMouseOver() {
    showFontColor(mouseOverFontColor(), mouseOverFontAlpha());
    UIComponent::beginMouseOver();
}

void Text::beginMouseOut() {
    // The normal look returns only with `mouseOverrideEffect` on, while the base class hears of
    // the end in either case.
    if (mouseOverrideEffect()) showFontColor(fontColor(), fontAlpha());
    UIComponent::beginMouseOut();
}

}  // namespace kelo

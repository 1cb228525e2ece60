/*
 * Builds a scrolling editor from a container and one multiline text inside it. The text is made as
 * high as its lines need, and the container scrolls over it, so the text field has no scrolling of
 * its own to do. Edits, resizes and `refresh` all pass through `fitText`, which sizes the text,
 * updates the scroll range and brings the caret into view, in that order. Arrow keys and a pointer
 * held down only scroll, through `showLines`.
 */
#include "framework/component/text_area.h"

#include <algorithm>

#include "framework/component/drag_manager.h"
#include "framework/reflect/describe.h"
#include "platform/device/host.h"
#include "platform/device/tasks.h"
#include "platform/display/stage.h"
#include "platform/input/finger.h"

namespace kelo {
namespace {

// Lines kept in view around the pointer, so that a move towards an edge scrolls before the edge is
// reached.
constexpr int kLinesAroundPointer = 3;

}  // namespace

const ClassInfo& TextArea::staticClass() {
    using C = TextArea;
    static const ClassInfo info =
        withFont(Describe<C, Container>("kelo.framework.component.TextArea"))
            .property(prop::editable, &C::editable, &C::setEditable)
            .resetsTo(prop::editable, true)
            .property(prop::maxChars, &C::maxChars, &C::setMaxChars, &C::maxChars_)
            .property(prop::restrict, &C::restrict, &C::setRestrict, &C::restrict_)
            .property(prop::wordWrap, &C::wordWrap, &C::setWordWrap, &C::wordWrap_)
            .property(prop::leading, &C::leading, &C::setLeading, &C::leading_)
            .property(prop::verticalAlign, &C::verticalAlign, &C::setVerticalAlign, &C::verticalAlign_)
            .property(prop::bold, &C::bold, &C::setBold, &C::bold_)
            .property(prop::italic, &C::italic, &C::setItalic, &C::italic_)
            .property(prop::underline, &C::underline, &C::setUnderline, &C::underline_)
            .property(prop::selectable, &C::selectable, &C::setSelectable, &C::selectable_)
            .property(prop::isHtmlText, &C::isHtmlText, &C::setIsHtmlText, &C::isHtmlText_)
            .property("textField", &C::textField)
            .property("numLines", &C::numLines)
            .property("textWidth", &C::textWidth)
            .property("textHeight", &C::textHeight)
            .property("selectionBeginIndex", &C::selectionBeginIndex)
            .property("selectionEndIndex", &C::selectionEndIndex);
    return info;
}

TextArea::TextArea() : text_(add<Text>()) {
    text_->setEditable(true);
    // The text covers the area, so a background of its own would hide the skin that `drawSkin`
    // paints.
    text_->setBackgroundAlpha(0);
    text_->setMultiline(true);
    text_->setVerticalAlign(VAlign::Top);
    // An edit can add or remove lines, so each change fits the text and the scroll range anew.
    text_->setChange([this] {
        drawSkin();
        fitText();
    });
    text_->setMouseMove([this](UIComponent& /*text*/, PointerEvent& event) { BeginMouseMove(event); });
    addOrRemoveEvent(
        EventType::KeyDown, [this](UIComponent& /*self*/, KeyEvent& event) { CursorMove(event); },
        Slot::Begin);
}

void TextArea::setMaxChars(int count) {
    // Kept here as well as passed on: the text obeys at once, and `refresh` hands the stored value
    // over again.
    maxChars_ = count;
    text_->setMaxChars(count);
}

void TextArea::setRestrict(const std::optional<QString>& list) {
    restrict_ = list;
    text_->setRestrict(list);
}

void TextArea::refresh() {
    Container::refresh();
    applyFontTo(*text_);
    text_->setSelectable(selectable());
    text_->setWordWrap(wordWrap());
    text_->setBold(bold());
    text_->setItalic(italic());
    text_->setUnderline(underline());
    text_->setLeading(leading());
    text_->setVerticalAlign(verticalAlign());
    text_->setRestrict(restrict());
    text_->setMaxChars(maxChars());
    text_->setIsHtmlText(isHtmlText());
    // Starts from the visible size; `fitText` enlarges the height once the refreshed text can be
    // measured with its new font and wrapping.
    text_->setSize(displayAreaWidth(), displayAreaHeight());
    text_->refresh();
    fitText();
}

bool TextArea::sizeChange(double width, double height) {
    if (!Container::sizeChange(width, height)) return false;
    fitText();
    return true;
}

void TextArea::fitText() {
    // The width comes first, as the text's height depends on where its lines break.
    text_->sizeChange(displayAreaWidth(), text_->height());
    // The text is never lower than the visible area, so a short one still fills it and can be
    // aligned within it. In an area of 100, a text of 60 gets 100 and one of 250 gets 250.
    text_->sizeChange(displayAreaWidth(), std::max(displayAreaHeight(), text_->textHeight()));
    // The scroll range must match the new height before the caret is brought into view, as a caret
    // at the end scrolls to the maximum.
    calculateWHAndUpdateScroll();
    setVerticalScrollPositionByCaretIndex();
}

void TextArea::setVerticalScrollPositionByCaretIndex() {
    // At the end of the text the area goes right to the bottom, with no need to look up a line for
    // a position behind the last character.
    if (text_->caretIndex() == text_->length()) {
        return positionChange(horizontalScrollPosition(), verticalMaxScrollPosition());
    }
    const int line = text_->getLineIndexOfChar(text_->caretIndex());
    // Keeps one line above and one below the caret in view; the second argument is exclusive.
    showLines(line - 1, line + 2);
}

void TextArea::showLines(int first, int end) {
    // Assumes lines of equal height. The lower bound of 1 avoids a division by zero.
    const double lineHeight = getContent().height() / std::max(1, numLines());
    const double toShowEnd = end * lineHeight - displayAreaHeight();
    const double position = verticalScrollPosition();
    positionChange(horizontalScrollPosition(),
                   toShowEnd > position ? toShowEnd : std::min(position, first * lineHeight));
}

void TextArea::CursorMove(const KeyEvent& event) {
    // A range test, which relies on the arrow codes lying together from left to down.
    const bool isArrow = event.keyCode() >= platform::key::left && event.keyCode() <= platform::key::down;
    if (!isArrow) return;
    // The field moves its caret only after the handlers have seen the key.
    platform::Host::current().tasks().post(guard(this, [this] { setVerticalScrollPositionByCaretIndex(); }));
}

void TextArea::BeginMouseMove(const PointerEvent& event) {
    // Scrolls only while the finger is down, and leaves the area still when the movement belongs
    // to a drag.
    if (!platform::Stage::current().finger().isDown() || DragManager::currentDragTarget()) return;
    // The line lookup expects the field's own coordinates, so the stage position is converted
    // first.
    const QPointF point = textField().globalToLocal(event.stagePosition());
    // With no line under the pointer (-1), the window reaches above the first line, which scrolls to the top.
    const int line = text_->getLineIndexAtPoint(point.x(), point.y());
    showLines(line - kLinesAroundPointer, line + kLinesAroundPointer);
}

}  // namespace kelo

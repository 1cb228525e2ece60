/*
 * Applies a user's edits to a styled text and keeps the anchor and the caret inside it. Typed text
 * is filtered by the rules first; typing and erasing then both replace the selection and leave the
 * caret behind the new text. Erasing without a selection first makes one that reaches to the
 * neighbouring character boundary.
 */
#include "platform/text/text_editor.h"

#include <QTextBoundaryFinder>
#include <utility>

#include "platform/text/restrict.h"

namespace platform {
namespace {

QTextBoundaryFinder charactersOf(const QString& text, int position) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    return finder;
}

bool isControl(QChar character) {
    return character.category() == QChar::Other_Control && character != u'\n' && character != u'\t';
}

}  // namespace

void TextEditor::setContent(StyledText content) {
    content_ = std::move(content);
    select(anchor_, caret_);
}

QString TextEditor::selectedText() const {
    return content_.text().sliced(selectionBegin(), selectionEnd() - selectionBegin());
}

void TextEditor::select(int anchor, int caret) {
    anchor_ = std::clamp(anchor, 0, content_.length());
    caret_ = std::clamp(caret, 0, content_.length());
}

int TextEditor::previousPosition() const {
    // The finder answers -1 when no boundary is left, which becomes 0 here.
    return std::max(0, static_cast<int>(charactersOf(content_.text(), caret_).toPreviousBoundary()));
}

int TextEditor::nextPosition() const {
    return std::max(caret_, static_cast<int>(charactersOf(content_.text(), caret_).toNextBoundary()));
}

bool TextEditor::type(const QString& text, const TypingRules& rules) {
    const QString typed = admitted(text, rules);
    if (typed.isEmpty()) return false;
    replaceSelection(typed);
    return true;
}

bool TextEditor::eraseSelection() {
    if (!hasSelection()) return false;
    replaceSelection({});
    return true;
}

bool TextEditor::eraseBackward() {
    // At the start of the text the anchor stays on the caret, so nothing is selected and the
    // answer is false.
    if (!hasSelection()) anchor_ = previousPosition();
    return eraseSelection();
}

bool TextEditor::eraseForward() {
    if (!hasSelection()) anchor_ = nextPosition();
    return eraseSelection();
}

QString TextEditor::admitted(QString text, const TypingRules& rules) const {
    // Line ends are unified first: a lone "\r" would otherwise be removed as a control character
    // and its line break lost.
    text.replace("\r\n", "\n").replace(u'\r', u'\n').removeIf(isControl);
    if (!rules.multiline) text.remove(u'\n');
    if (rules.restrict) text = applyRestrict(text, *rules.restrict);
    if (rules.maxChars > 0) {
        // The selection is about to go, so it does not count. With 8 units, 3 of them selected,
        // and a limit of 10, 5 are kept and 5 more may come in.
        const int kept = content_.length() - (selectionEnd() - selectionBegin());
        text.truncate(std::max(0, rules.maxChars - kept));
        // The cut may fall inside a surrogate pair, whose first half must not stay alone.
        if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
    }
    return text;
}

void TextEditor::replaceSelection(const QString& text) {
    const int after = selectionBegin() + static_cast<int>(text.size());
    content_.replace(selectionBegin(), selectionEnd(), text);
    select(after, after);
}

}  // namespace platform

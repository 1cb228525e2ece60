#pragma once

#include <QString>
#include <algorithm>
#include <optional>

#include "platform/text/styled_text.h"

namespace platform {

/// What the user may type or paste. A text that the program sets is not bound by it.
struct TypingRules {
    /// A restrict list (see `applyRestrict`); without one, any character passes.
    std::optional<QString> restrict;
    /// The length that typing may reach; 0 for no limit.
    int maxChars = 0;
    bool multiline = false;
};

/// A text with a caret and a selection, and the edits that a user makes to it. It knows nothing of lines
/// or keys, nor of the rules of a field: typing takes them. The selection lies between the anchor and the
/// caret.
class TextEditor {
public:
    const StyledText& content() const { return content_; }
    /// The caret and the selection stay where they are, as far as the new text reaches.
    void setContent(StyledText content);

    int anchor() const { return anchor_; }
    int caret() const { return caret_; }
    int selectionBegin() const { return std::min(anchor_, caret_); }
    int selectionEnd() const { return std::max(anchor_, caret_); }
    bool hasSelection() const { return anchor_ != caret_; }
    QString selectedText() const;
    void select(int anchor, int caret);

    /// The positions one character before and after the caret. A surrogate pair, an emoji sequence or
    /// "\r\n" is one character.
    int previousPosition() const;
    int nextPosition() const;

    // The edits. Each answers whether it was made.

    /// Replaces the selection with as much of `text` as the rules let in; when that is nothing, it stays.
    bool type(const QString& text, const TypingRules& rules = {});
    bool eraseSelection();
    /// Erase the selection, or else the character beside the caret.
    bool eraseBackward();
    bool eraseForward();

private:
    QString admitted(QString text, const TypingRules& rules) const;
    void replaceSelection(const QString& text);

    StyledText content_;
    int anchor_ = 0;
    int caret_ = 0;
};

}  // namespace platform

// The part of `TextField` that answers the finger, the keyboard and the input method.

#include <QClipboard>
#include <QGuiApplication>

#include "platform/device/host.h"
#include "platform/display/stage.h"
#include "platform/text/text_field.h"
#include "platform/text/text_layout.h"

namespace platform {
namespace {

constexpr double kBlinkMs = 530;

// A key whose text starts with a control character, such as U+0008, does not count as typed, so
// `editByKey` goes on to judge it by its key code.
bool isTyped(const QString& text) {
    return !text.isEmpty() && text.front().category() != QChar::Other_Control;
}

}  // namespace

void TextField::setEditable(bool editable) {
    if (std::exchange(editable_, editable) == editable) return;
    // The block has to exist before `restartBlinking` runs, which starts no timer for a field
    // without one.
    editEditing();
    compose({});
    if (!editable && hasFocus()) stage()->setFocus(nullptr);
    restartBlinking();
}

void TextField::setSelectable(bool selectable) {
    if (selectable) editEditing();
    if (std::exchange(selectable_, selectable) && !selectable) setSelection(caretIndex(), caretIndex());
}

// Setting what is already set makes no block.
void TextField::setRestrict(std::optional<QString> list) {
    if (list != restrict()) editEditing().restrict = std::move(list);
}

void TextField::setMaxChars(int count) {
    if (count != maxChars()) editEditing().maxChars = count;
}

void TextField::setEditListener(std::function<void()> listener) {
    if (listener || editing_.find()) editEditing().editListener = std::move(listener);
}

bool TextField::hasFocus() const {
    return Stage::exists() && Stage::current().focus() == this;
}

void TextField::setSelection(int begin, int end) {
    editor_.select(begin, end);
    // Text being composed shows at the start of the selection, so moving the selection moves that
    // text too, and the layout has to be made anew.
    if (!editing().preedit.isEmpty()) dropLayout();
    if (hasFocus()) revealCaret();
    restartBlinking();
}

void TextField::restoreSelectionBeforeEdit() {
    const auto [begin, end] = editing().selectionBeforeEdit;
    setSelection(begin, end);
}

std::optional<TextInputState> TextField::textInputState() const {
    if (!editable_) return std::nullopt;
    // The rectangle allows for the text being composed, whereas the text and both indexes leave it
    // out. A masked text goes out as one asterisk per UTF-16 unit, so "abc" becomes "***" and the
    // indexes still fit.
    return TextInputState{.caret = caretRect(),
                          .text = masked_ ? QString(length(), u'*') : text(),
                          .caretIndex = editor_.caret(),
                          .anchorIndex = editor_.anchor(),
                          .masked = masked_,
                          .multiline = multiline()};
}

void TextField::handleEvent(NodeEvent& event) {
    if (event.type() != EventType::FocusIn && event.type() != EventType::FocusOut) return;
    // A change of focus ends an unfinished composition. The blinking is restarted separately, as
    // `compose` returns early when nothing was being composed.
    compose({});
    restartBlinking();
}

void TextField::defaultAction(NodeEvent& event) {
    if (!editable_ && !selectable_) return;
    if (const auto* pointer = dynamic_cast<const PointerEvent*>(&event)) {
        if (event.type() == EventType::MouseDown) press(*pointer);
        if (event.type() == EventType::MouseMove && pointer->touchId() == editing().selectingTouch) {
            setSelection(editor_.anchor(), indexAt(pointer->stagePosition()));
        }
    } else if (const auto* input = dynamic_cast<const TextInputEvent*>(&event); input && editable_) {
        // The old composition goes before the committed text is typed. The new one shows only if
        // the field still has the focus, which the edit listener may have moved.
        compose({});
        edit([&] { return editor_.type(input->committed(), typingRules()); });
        if (hasFocus()) compose(input->preedit());
    } else if (const auto* key = dynamic_cast<const KeyEvent*>(&event);
               key && event.type() == EventType::KeyDown) {
        const KeyStroke& stroke = key->stroke();
        const bool isShortcut = stroke.control && runShortcut(stroke.code);
        if (isShortcut || moveCaret(stroke) || editByKey(stroke)) event.preventDefault();
    }
}

void TextField::press(const PointerEvent& event) {
    if (!stage()) return;
    // The focus comes first, as its handlers may replace the text.
    const bool takesFocus = !hasFocus();
    stage()->setFocus(this);
    // A composition still in the layout would shift the indexes that `indexAt` finds, so it goes
    // before the position is looked up.
    compose({});
    if (pressSelectsAll(takesFocus)) return setSelection(0, length());
    editEditing().selectingTouch = event.touchId();
    const int index = indexAt(event.stagePosition());
    setSelection(index, index);
}

void TextField::setSelectsAllWhile(std::function<bool()> rule) {
    if (rule || editing_.find()) editEditing().selectsAllWhile = std::move(rule);
}

bool TextField::pressSelectsAll(bool takesFocus) const {
    if (takesFocus && selectsAllOnPress_) return true;
    const std::function<bool()>& rule = editing().selectsAllWhile;
    return rule && rule();
}

int TextField::indexAt(QPointF stagePosition) const {
    // Unscrolled, a local x of 12 becomes 10 in the layout, as the origin lies at the gutter of 2.
    // Scrolled by 30, the origin is at -28 and the same point becomes 40.
    const QPointF point = globalToLocal(stagePosition) - textOrigin();
    return layout().indexAt(layout().lineAtY(point.y()), point.x());
}

// Answering true keeps the stroke from the caret and typing handlers, even when nothing was
// copied. Pasting and cutting change the text through `edit`, so in a field that is not editable V
// changes nothing and X only copies.
bool TextField::runShortcut(int keyCode) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    switch (keyCode) {
        case 'A': setSelection(0, length()); return true;
        case 'V': edit([&] { return editor_.type(clipboard.text(), typingRules()); }); return true;
        case 'C':
        case 'X':
            // A password never reaches the clipboard.
            if (masked_ || !editor_.hasSelection()) return true;
            clipboard.setText(editor_.selectedText());
            if (keyCode == 'X') edit([&] { return editor_.eraseSelection(); });
            return true;
        default: return false;
    }
}

bool TextField::moveCaret(const KeyStroke& stroke) {
    const std::optional<int> target = caretTarget(stroke);
    if (target) setSelection(stroke.shift ? editor_.anchor() : *target, *target);
    return target.has_value();
}

std::optional<int> TextField::caretTarget(const KeyStroke& stroke) const {
    const TextLayout& text = layout();
    const int line = text.lineOfIndex(caretIndex());
    // Without shift, left and right first collapse a selection to the side they point at: with 3
    // to 7 selected, left gives 3 and right gives 7.
    const bool collapses = editor_.hasSelection() && !stroke.shift;
    const auto inLine = [&](int other) {
        // Up on the first line and down on the last answer the caret's own index, so the key still
        // counts as handled and, without shift, drops the selection.
        if (other < 0 || other >= text.lineCount()) return caretIndex();
        return text.indexAt(other, text.caretRect(caretIndex()).left());
    };
    switch (stroke.code) {
        case key::left: return collapses ? selectionBeginIndex() : editor_.previousPosition();
        case key::right: return collapses ? selectionEndIndex() : editor_.nextPosition();
        case key::up: return inLine(line - 1);
        case key::down: return inLine(line + 1);
        case key::home: return stroke.control ? 0 : text.line(line).begin;
        case key::end: return stroke.control ? length() : text.indexAt(line, text.lineRect(line).right() + 1);
        default: return std::nullopt;
    }
}

bool TextField::editByKey(const KeyStroke& stroke) {
    if (!editable_) return false;
    if (isTyped(stroke.text)) {
        edit([&] { return editor_.type(stroke.text, typingRules()); });
    } else if (stroke.code == key::backspace) {
        edit([&] { return editor_.eraseBackward(); });
    } else if (stroke.code == key::delete_) {
        edit([&] { return editor_.eraseForward(); });
    } else if (stroke.code == key::enter && multiline()) {
        edit([&] { return editor_.type("\n", typingRules()); });
    } else {
        return false;
    }
    return true;
}

/// Shows the input method's unfinished text at the caret. It is no part of `text`.
void TextField::compose(const QString& preedit) {
    if (preedit == editing().preedit) return;
    editEditing().preedit = preedit;
    dropLayout();
    revealCaret();
    restartBlinking();
}

void TextField::edit(const std::function<bool()>& change) {
    const std::pair selection(editor_.anchor(), editor_.caret());
    // `change` never runs on a field that is not editable. When it answers false, the markup, the
    // layout and the remembered selection stay, and no listener runs.
    if (!editable_ || !change()) return;
    editEditing().selectionBeforeEdit = selection;
    // The markup no longer fits an edited text and is dropped, but its formats may live on in
    // ranges, so the flag has to note it before the reset.
    hasFormattedRanges_ = hasFormattedRanges_ || markup_.has_value();
    markup_.reset();
    dropLayout();
    // The listener is called through a copy, so it can replace itself while it runs.
    if (const auto listener = editing().editListener) listener();
    // Only now, as the listener may have resized or scrolled the field.
    setSelection(editor_.anchor(), editor_.caret());
}

void TextField::restartBlinking() {
    // This comes before the return, so that a field without a block is repainted too.
    invalidate();
    Editing* editing = editing_.find();
    if (!editing) return;
    editing->caretLit = true;
    editing->blinkTimer.stop();
    // The old timer is stopped by now, so a field that has lost the focus or is no longer editable
    // stays without one.
    if (!editable_ || !hasFocus() || !Host::exists()) return;
    editing->blinkTimer.start(kBlinkMs, [this, editing] {
        editing->caretLit = !editing->caretLit;
        invalidate();
    });
}

}  // namespace platform

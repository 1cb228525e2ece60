#include "framework/component/text.h"
#include "platform/display/stage.h"

// Typing into a `Text`: focus, checking what is typed, and the placeholder.
namespace kelo {

void Text::setEditable(bool on) {
    editable_ = on;
    applyEditable();
}

void Text::setRestrict(const std::optional<QString>& list) {
    editTyping().restrict = list;
    textField().setRestrict(list);
}

void Text::setMaxChars(int count) {
    editTyping().maxChars = count;
    textField().setMaxChars(count);
}

void Text::applyEditable() {
    TextField& field = textField();
    const bool on = editable() && !isDestroyed();
    field.setSelectable(on || selectable());
    if (on == field.editable()) return;

    field.setEditable(on);
    field.setEditListener(guard(this, [this] { textChange(); }));
    const auto listen = [&](EventType type, const Handler& handler) {
        addOrRemoveEvent(type, on ? handler : Handler(), Slot::Begin);
    };
    listen(EventType::FocusIn, [this] { FOCUS_IN(); });
    listen(EventType::FocusOut, [this] { FOCUS_OUT(); });
    listen(EventType::KeyUp, [this](UIComponent& /*self*/, KeyEvent& event) { beginKeyUp(event); });
    listen(EventType::Click, [this](UIComponent& /*self*/, PointerEvent& event) { begin_CLICK(event); });
}

void Text::setFocus() {
    if (!textField().editable()) return UIComponent::setFocus();
    if (platform::Stage* screen = stage()) screen->setFocus(&textField());
}

void Text::begin_CLICK(const PointerEvent& event) {
    const TextField& field = textField();
    // A tap beside the field, where the field itself was not pressed, gives it the focus here.
    const bool takesFocus = !field.hasFocus();
    setFocus();
    if (field.pressSelectsAll(takesFocus)) return setSelection(0, length());
    const QPointF point = field.globalToLocal(event.stagePosition());
    if (point.x() < 0 || point.y() < 0) {
        setSelection(0, 0);
    } else if (point.x() > field.width() || point.y() > field.height()) {
        setSelection(length(), length());
    }
}

void Text::beginKeyUp(const KeyEvent& event) {
    if (oftenValidateAbled() || event.keyCode() != platform::key::enter) return;
    if (platform::Stage* screen = stage()) screen->setFocus(nullptr);
}

void Text::textChange() {
    if (multiline()) layout();
    if (oftenValidateAbled() && validateFunction()) valueChanged(this);
}

/// The input method needs no call here: it follows the focus.
void Text::FOCUS_IN() {
    if (!placeholder().isEmpty() && getText() == placeholder()) setValueWithOutChange("");
}

void Text::FOCUS_OUT() {
    textField().scrollToStart();
    if (!oftenValidateAbled() && validateFunction()) valueChanged(this);
    if (!placeholder().isEmpty() && length() == 0) setValueWithOutChange(placeholder());
}

bool Text::validateFunction() {
    if (!reg().isEmpty() && !validate(false)) {
        setText(tempValue_);
        textField().restoreSelectionBeforeEdit();
        return false;
    }
    if (getText() == tempValue_) return false;
    tempValue_ = getText();
    return true;
}

void Text::setPlaceholder(const QString& hint, Color color) {
    const bool isEmpty = enteredText().isEmpty();
    Typing& block = editTyping();
    block.placeholder = hint;
    block.placeholderColor = color;
    if (isEmpty) setValueWithOutChange("");
    applyPlaceholderLook();
}

QString Text::enteredText() const {
    const QString text = getText();
    return text == placeholder() ? QString() : text;
}

bool Text::showsPlaceholder() const {
    return !placeholder().isEmpty() && getText() == placeholder() && !textField().hasFocus();
}

void Text::applyPlaceholderLook() {
    showFontColor(fontColor(), fontAlpha());
    textField().setDisplayAsPassword(displayAsPassword() && !showsPlaceholder());
}

}  // namespace kelo

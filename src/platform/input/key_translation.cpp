/*
 * Builds a key stroke from a Qt key event. The code and the text are worked out separately, so a
 * key may have either without the other: a full stop has code 0 but types its character.
 */
#include "platform/input/key_translation.h"

#include <QKeyEvent>

namespace platform {
namespace {

int keyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Escape:
        case Qt::Key_Back: return key::back;
        case Qt::Key_Backspace: return key::backspace;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return key::tab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return key::enter;
        case Qt::Key_End: return key::end;
        case Qt::Key_Home: return key::home;
        case Qt::Key_Left: return key::left;
        case Qt::Key_Up: return key::up;
        case Qt::Key_Right: return key::right;
        case Qt::Key_Down: return key::down;
        case Qt::Key_Delete: return key::delete_;
        default: break;
    }
    // Qt numbers letters and digits by their upper-case ASCII characters, so these pass through
    // unchanged: A is 65 with or without Shift.
    const bool isLetter = qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z;
    const bool isDigit = qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9;
    return isLetter || isDigit || qtKey == Qt::Key_Space ? qtKey : 0;
}

}  // namespace

KeyStroke translateKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Control together with Alt is how some keyboards type a third character.
    const bool control = modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
    const QString text = event.text();
    // Qt gives keys such as Return and Backspace a control character as text. Those must not be
    // typed, so they leave the text empty and act through their code.
    const bool types = !control && !text.isEmpty() && text.front().category() != QChar::Other_Control;
    return {.code = keyCode(event.key()),
            .text = types ? text : QString(),
            .shift = modifiers.testFlag(Qt::ShiftModifier),
            .control = control};
}

}  // namespace platform

/*
 * Passes the pointer's shape and visibility straight to the stage and keeps no state of its own,
 * so `cursor` answers what the stage holds.
 */
#include "framework/system/cursor.h"

#include "platform/display/stage.h"

namespace kelo {

using platform::Stage;

QString Cursor::cursor() {
    return Stage::current().cursor();
}

void Cursor::setCursor(const QString& name) {
    Stage::current().setCursor(name.isEmpty() ? auto_ : name);
}

void Cursor::show() {
    Stage::current().setCursorVisible(true);
}

void Cursor::hide() {
    Stage::current().setCursorVisible(false);
}

}  // namespace kelo

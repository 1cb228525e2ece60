#pragma once

#include "platform/input/events.h"

class QKeyEvent;

namespace platform {

/// A Qt key in the system's codes; Escape is the back key. A key without such a code gets 0, since Qt's own
/// numbers collide with ours: its Page Up is our back key, its full stop our Delete.
KeyStroke translateKey(const QKeyEvent& event);

}  // namespace platform

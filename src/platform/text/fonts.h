#pragma once

#include <QFont>

#include "platform/text/text_format.h"

namespace platform {

/// Qt's fonts come in whole pixels only, so text is shaped at this multiple of its size and drawn reduced.
inline constexpr double kShapingScale = 4;

/// The size in stage units at which a complete format is shown: its own, kept within what can be drawn.
double shownSize(const TextFormat& format);

/// The font of a complete format, enlarged by `kShapingScale`. It is unhinted, so that a text measures the
/// same at every scale of the window. A family that is not installed gives way to Noto Sans CJK SC, and
/// what the family lacks is taken from that font and then from Noto Color Emoji.
QFont shapingFont(const TextFormat& format);

}  // namespace platform

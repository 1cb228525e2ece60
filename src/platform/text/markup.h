#pragma once

#include <QString>
#include <QStringView>

#include "platform/text/styled_text.h"

namespace platform {

/// Reads the markup that labels show: `<font face size color>` with the size in stage units, `<b>`, `<i>`,
/// `<u>`, `<br>` and entities. Blanks and line breaks are kept, other tags are dropped, and a "<" or "&"
/// that begins nothing stands for itself. Any input is read, in time proportional to its length.
StyledText readMarkup(QStringView markup);

/// Markup that shows `text` as it is, with its blanks and line breaks. Whatever comes from a record or from
/// the user goes through here on its way into markup.
QString escapeMarkup(QStringView text);

}  // namespace platform

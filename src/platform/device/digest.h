#pragma once

#include <QString>

namespace platform {

/// The MD5 digest in lower-case hexadecimal, taken over the low byte of each UTF-16 unit of the text. That is
/// not its UTF-8 form, but it is what the server's stored passwords were made from.
QString md5(const QString& text);

}  // namespace platform

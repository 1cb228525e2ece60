#pragma once

#include <QChar>
#include <QString>

namespace platform {

/// The character's GB2312 bytes as one number, the first byte high: 0xB0A1 for 啊, 0x41 for A. 0 when the
/// character has none.
int gb2312Code(QChar character);

/// -1, 0 or 1 in the order of a Chinese dictionary, runs of digits counting as numbers: "2月" before "10月".
int collate(const QString& a, const QString& b);

}  // namespace platform

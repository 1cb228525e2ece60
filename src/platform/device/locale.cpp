#include "platform/device/locale.h"

#include <QByteArray>
#include <QCollator>
#include <QLocale>
#include <QStringEncoder>

namespace platform {
namespace {

/// The locale is named, since the C locale of a bare system ignores numeric mode.
QCollator chineseCollator() {
    QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    collator.setNumericMode(true);
    return collator;
}

}  // namespace

int gb2312Code(QChar character) {
    QStringEncoder encoder("GB2312");
    if (!encoder.isValid()) return 0;
    const QByteArray bytes = encoder.encode(QStringView(&character, 1));
    if (encoder.hasError()) return 0;

    int code = 0;
    for (const char byte : bytes) code = code << 8 | static_cast<unsigned char>(byte);
    return code;
}

int collate(const QString& a, const QString& b) {
    static const QCollator collator = chineseCollator();
    const int order = collator.compare(a, b);
    return (order > 0) - (order < 0);
}

}  // namespace platform

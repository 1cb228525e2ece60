#include "platform/device/digest.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace platform {

QString md5(const QString& text) {
    QByteArray lowBytes;
    lowBytes.reserve(text.size());
    for (const QChar unit : text) lowBytes.append(static_cast<char>(unit.cell()));
    return QString::fromLatin1(QCryptographicHash::hash(lowBytes, QCryptographicHash::Md5).toHex());
}

}  // namespace platform

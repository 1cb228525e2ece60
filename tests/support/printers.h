#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDebug>
#include <QRectF>
#include <QString>
#include <ostream>

#include "platform/value/value.h"

// Readable failure messages. Every test file that compares these types includes this header.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << bytes.left(200).toPercentEncoding(" ").toStdString();
}

inline void PrintTo(const QDateTime& date, std::ostream* out) {
    *out << date.toString(Qt::ISODateWithMs).toStdString();
}

inline void PrintTo(const QPointF& point, std::ostream* out) {
    *out << QDebug::toString(point).toStdString();
}

inline void PrintTo(const QRectF& rect, std::ostream* out) {
    *out << QDebug::toString(rect).toStdString();
}

namespace platform {

inline void PrintTo(const Value& value, std::ostream* out) {
    const char* quote = value.isText() ? "\"" : "";
    *out << quote << value.textForm().toStdString() << quote;
}

}  // namespace platform

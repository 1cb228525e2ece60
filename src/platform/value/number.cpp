/*
 * Turns doubles into text and back, and cuts them to 32-bit integers or whole numbers. Text is
 * checked against a strict pattern before it is converted, and the signed wrap reuses the unsigned
 * one.
 */
#include "platform/value/number.h"

#include <QRegularExpression>
#include <array>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

// Expects hexadecimal digits only, which the caller's pattern ensures. Summing in a double lets
// long input lose precision instead of overflowing: "ff" gives 15 * 16 + 15 = 255.
double hexToNumber(QStringView digits) {
    double number = 0;
    for (const QChar digit : digits) number = number * 16 + QStringView(&digit, 1).toInt(nullptr, 16);
    return number;
}

}  // namespace

QString numberToText(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0) return "0";

    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    std::array<char, 64> buffer{};
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, format).ptr;
    // The library pads exponents to two digits, so 1e-07 becomes 1e-7; positive exponents start at
    // 21 and need no such step.
    return QString::fromLatin1(buffer.data(), end - buffer.data()).replace("e-0", "e-");
}

double textToNumber(QStringView text) {
    static const QRegularExpression decimal(
        R"(\A[+-]?(([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?|Infinity)\z)");
    static const QRegularExpression hexadecimal(R"(\A0[xX][0-9a-fA-F]+\z)");

    QString trimmed = text.trimmed().toString();
    if (trimmed.isEmpty()) return 0;
    if (decimal.match(trimmed).hasMatch()) return trimmed.replace("Infinity", "inf").toDouble();
    if (hexadecimal.match(trimmed).hasMatch()) return hexToNumber(QStringView(trimmed).mid(2));
    return kNaN;
}

std::uint32_t toUint32(double number) {
    if (!std::isfinite(number)) return 0;
    constexpr double kRange = 4294967296.0;
    // The remainder keeps its sign and fits 64 bits, so the last cast is defined and wraps
    // negatives: -1 gives 4294967295.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(std::trunc(number), kRange)));
}

std::int32_t toInt32(double number) {
    return static_cast<std::int32_t>(toUint32(number));
}

double roundHalfUp(double number) {
    return std::floor(number + 0.5);
}

bool isWholeNumber(double number) {
    return std::isfinite(number) && number == std::trunc(number);
}

}  // namespace platform

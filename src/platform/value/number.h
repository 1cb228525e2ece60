#pragma once

#include <QString>
#include <cstdint>
#include <limits>

// The system's number rules, written once.
namespace platform {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// The shortest text that reads back as the same number: "13800138000", "0.1", never "-0". An exponent
/// appears only from 1e21 up and below 1e-6.
QString numberToText(double number);

/// Reads a decimal or "0x" number between optional blanks. The empty text is 0, anything else NaN.
double textToNumber(QStringView text);

/// Cuts toward zero and wraps modulo 2^32; NaN and the infinities give 0. Use it in place of a cast.
std::int32_t toInt32(double number);
std::uint32_t toUint32(double number);

/// Halves go up: -2.5 gives -2.
double roundHalfUp(double number);

bool isWholeNumber(double number);

}  // namespace platform

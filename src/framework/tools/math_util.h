#pragma once

#include <QString>
#include <cstdint>
#include <limits>

#include "framework/tools/min_max.h"
#include "framework/types.h"

namespace kelo {

/// Numbers as texts, and the limits of the server's column types.
class MathUtil {
public:
    static constexpr int maxInt = std::numeric_limits<std::int32_t>::max();
    static constexpr int minInt = -maxInt;
    static constexpr double maxNumber = std::numeric_limits<double>::max();
    static constexpr double minNumber = -maxNumber;
    static constexpr double maxDouble = maxNumber;
    static constexpr double minDouble = minNumber;
    static constexpr double maxFloat = maxNumber;
    static constexpr double minFloat = minNumber;
    static constexpr double maxLong = 0x1p63;
    static constexpr double minLong = -maxLong;

    /// Rounds half up to 0 to 9 decimals, and drops a fraction of zeros: "3.10", but "3". Empty for NaN.
    static QString ToFixed(const Value& value, int decimalDigits = 0);

    /// The lower and the upper bound that `value` sets for a column type, dates as epoch milliseconds.
    static double getMinVlaue(const QString& type, const Value& value);
    static double getMaxVlaue(const QString& type, const Value& value);

    /// Both answer 0 for what is not a number.
    static double getNumber(const Value& value);
    static int getInteger(const Value& value);

    /// Upper-case digits without leading zeros; `byteToHEX2` puts "0x" in front.
    static QString byteToHEX(std::uint32_t number);
    static QString byteToHEX2(std::uint32_t number);

    /// An amount of yuan in capital numerals. What is negative, NaN or 10^12 and more is out of range.
    static QString numToCNY(const Value& value);

    /// Over the items of an array or a list that read as numbers.
    static MinMax getMinAndMax(const Value& array);
    static MinMax getMinAndMaxByField(const Value& array, const QString& field);
};

}  // namespace kelo

/*
 * Words numbers as texts, works out the bounds of column types and finds the range of an array,
 * all without stored state. A bound starts from the limits of the column type, and the given value
 * replaces them where it can be read. An amount of money is first rounded to whole fen, then split
 * into yuan and fen, which are worded separately and joined.
 */
#include "framework/tools/math_util.h"

#include <algorithm>
#include <cmath>

#include "framework/tools/array_util.h"
#include "framework/tools/date_util.h"

namespace kelo {
namespace {

constexpr int kMostDecimals = 9;
constexpr int kFenPerYuan = 100;
// Keeps the yuan below 10^12, which is at most 12 digits or three groups of four, one for each
// unit in `kGroupUnits`. A higher limit needs a further unit there, or the index runs past the
// end.
constexpr double kTooManyFen = 1e14;
constexpr int kGroupSize = 4;

QChar numeral(int digit) {
    return QStringView(u"零壹贰叁肆伍陆柒捌玖")[digit];
}

// Expects an amount above 0. Zeros are held back in `zeroPending` and become a single 零 only when
// another digit follows before a unit is written: 10203 gives 壹万零贰佰零叁元, and 100000005 gives 壹亿零伍元.
QString yuanWords(long long yuan) {
    constexpr QStringView kPlaceWords = u"拾佰仟";
    constexpr QStringView kGroupUnits = u"元万亿";

    const QString digits = QString::number(yuan);
    QString words;
    bool zeroPending = false;
    bool groupIsZero = true;
    for (qsizetype at = 0; at < digits.size(); ++at) {
        const qsizetype power = digits.size() - 1 - at;
        const qsizetype place = power % kGroupSize;
        if (const int digit = digits[at].digitValue(); digit != 0) {
            if (zeroPending) words += numeral(0);
            words += numeral(digit);
            if (place > 0) words += kPlaceWords[place - 1];
            zeroPending = groupIsZero = false;
        } else {
            zeroPending = true;
        }
        // A group of zeros has no unit and runs on into the next one, but "元" is always written.
        if (place == 0 && (!groupIsZero || power == 0)) {
            words += kGroupUnits[power / kGroupSize];
            zeroPending = false;
            groupIsZero = true;
        }
    }
    return words;
}

// Takes 0 to 99. 5 reads 零伍分 after yuan but 伍分 alone, and 50 reads 伍角.
QString fenWords(int fen, bool afterYuan) {
    if (fen == 0) return "整";
    QString words;
    if (fen >= 10) {
        words = numeral(fen / 10) + QString("角");
    } else if (afterYuan) {
        words = numeral(0);
    }
    if (fen % 10 != 0) words += numeral(fen % 10) + QString("分");
    return words;
}

/// Empty unless the column type is a date.
QString datePatternOf(const QString& type) {
    if (type == "日期型") return "yyyy-MM-dd";
    if (type == "日期型(短)") return "yyyy-MM";
    return type == "日期型(年)" ? "yyyy" : "";
}

// A type name that is not listed here gets the full range of a double.
MinMax limitsOf(const QString& type) {
    if (!datePatternOf(type).isEmpty()) return {0, MathUtil::maxNumber};
    if (type == "整型") return {MathUtil::minInt, MathUtil::maxInt};
    if (type == "长整型") return {MathUtil::minLong, MathUtil::maxLong};
    return {MathUtil::minNumber, MathUtil::maxNumber};
}

/// The bounds of a column whose minimum and maximum are both given as `value`.
MinMax boundsOf(const QString& type, const Value& value) {
    const MinMax limits = limitsOf(type);
    if (const QString pattern = datePatternOf(type); !pattern.isEmpty()) {
        const Value date = DateUtil::unformatDate(value.toString(), pattern);
        return date.isDate() ? MinMax{date.toNumber(), date.toNumber()} : limits;
    }
    const double number = value.toNumber();
    if (value.isNull() || std::isnan(number)) return limits;
    // Each side is held to its own limit only: for 整型, 3e9 gives the minimum 3e9 and the maximum
    // 2147483647. The two public getters each read one side.
    return {std::max(number, limits.min), std::min(number, limits.max)};
}

}  // namespace

QString MathUtil::ToFixed(const Value& value, int decimalDigits) {
    const double number = value.toNumber();
    if (std::isnan(number)) return "";
    const int decimals = std::clamp(decimalDigits, 0, kMostDecimals);
    const double scale = std::pow(10, decimals);
    // With 2 decimals, 3.096 goes through 309.6 and 310 to 3.1 and is written "3.10", while 2.999
    // becomes 3 and is written "3".
    const double rounded = platform::roundHalfUp(number * scale) / scale;
    return rounded == std::trunc(rounded) ? platform::numberToText(rounded)
                                          : QString::number(rounded, 'f', decimals);
}

double MathUtil::getMinVlaue(const QString& type, const Value& value) {
    return boundsOf(type, value).min;
}

double MathUtil::getMaxVlaue(const QString& type, const Value& value) {
    return boundsOf(type, value).max;
}

double MathUtil::getNumber(const Value& value) {
    return value.toNumberOr(0);
}

int MathUtil::getInteger(const Value& value) {
    return value.toInt();
}

QString MathUtil::byteToHEX(std::uint32_t number) {
    return QString::number(number, 16).toUpper();
}

// The prefix is added after the digits are in upper case, so its "x" stays small.
QString MathUtil::byteToHEX2(std::uint32_t number) {
    return "0x" + byteToHEX(number);
}

QString MathUtil::numToCNY(const Value& value) {
    const double rounded = platform::roundHalfUp(value.toNumber() * kFenPerYuan);
    // NaN must be caught before the cast to an integer, which has no defined result for it.
    if (std::isnan(rounded) || rounded < 0 || rounded >= kTooManyFen) return "数值超出范围";
    if (rounded == 0) return "零元整";

    const auto fen = static_cast<long long>(rounded);
    // 1234.5 is 123450 fen, so 1234 yuan and 50 fen: 壹仟贰佰叁拾肆元伍角.
    const long long yuan = fen / kFenPerYuan;
    return (yuan > 0 ? yuanWords(yuan) : "") + fenWords(static_cast<int>(fen % kFenPerYuan), yuan > 0);
}

MinMax MathUtil::getMinAndMax(const Value& array) {
    MinMax range;
    for (const Value& item : array.toArray()) range.include(item.toNumber());
    return range;
}

MinMax MathUtil::getMinAndMaxByField(const Value& array, const QString& field) {
    return getMinAndMax(ArrayUtil::valuesOfField(array, field));
}

}  // namespace kelo

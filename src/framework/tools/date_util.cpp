/*
 * Converts dates to and from texts and to fractional counts of a unit, from years down to
 * milliseconds. Texts are written run by run of equal pattern letters and read back by position
 * under the same letters. `getPrecision` picks the finest unit of a pattern, `getDateNum` counts
 * in it, and `numToDateString` turns such a count into text again. An invalid date becomes an
 * empty text or NaN.
 */
#include "framework/tools/date_util.h"

#include <algorithm>
#include <optional>

#include "framework/system/kelo_system.h"
#include "framework/tools/array_util.h"
#include "platform/device/host.h"

namespace kelo {
namespace {

constexpr double kSecondMs = 1000;
constexpr double kMinuteMs = 60 * kSecondMs;
constexpr double kHourMs = 60 * kMinuteMs;
constexpr double kDayMs = 24 * kHourMs;
constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerWeek = 7;
/// A two-digit year from this one on lies in the 1900s.
constexpr int kCenturyPivot = 70;

QDateTime dateOfEpochMs(double milliseconds) {
    return Value::fromEpochMs(milliseconds).toDate();
}

/// Months and days beyond their range run on into the neighbouring year or month.
QDate rolledDate(int year, int month, int day) {
    // Starting from 1 January keeps every step valid: month 14, day 31 of 2023 goes to 1 February
    // 2024 and then on to 2 March.
    return QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
}

/// The length of the unit that a precision letter names; NaN when it has no fixed one.
double unitMs(const QString& precision) {
    if (precision == "d") return kDayMs;
    if (precision == "H") return kHourMs;
    if (precision == "m") return kMinuteMs;
    return precision == "s" ? kSecondMs : kNaN;
}

/// The text for a run of one pattern letter.
QString formatRun(QDate date, QTime time, QChar letter, qsizetype length) {
    const auto padded = [length](int number) { return QString::number(number).rightJustified(length, '0'); };
    switch (letter.unicode()) {
        // Two letters give the last two digits, so 2024 becomes "24"; other lengths write the full
        // year, padded with zeros on the left. Padding never shortens a number.
        case 'y': return padded(length == 2 ? date.year() % 100 : date.year());
        case 'M': return padded(date.month());
        case 'd': return padded(date.day());
        case 'H': return padded(time.hour());
        case 'm': return padded(time.minute());
        case 's': return padded(time.second());
        // Milliseconds are read as a fraction: 45 becomes "045" first, then "0" for one letter or
        // "0450" for four.
        case 'S': return QString::number(time.msec()).rightJustified(3, '0').leftJustified(length, '0', true);
        // Separators and other characters are copied as they stand.
        default: return QString(length, letter);
    }
}

/// The characters of the text that stand under one letter of the pattern.
QString fieldText(const QString& text, const QString& format, char letter) {
    QString field;
    for (qsizetype at = 0; at < std::min(text.size(), format.size()); ++at) {
        // For "2024-03-05" and "yyyy-MM-dd", the letter M collects "03". Separators are not
        // compared, and a text that is too short leaves later fields short or empty.
        if (format[at] == letter) field += text[at];
    }
    return field;
}

std::optional<int> readDigits(const QString& field, int length, int highest) {
    const auto isDigit = [](QChar character) { return character >= '0' && character <= '9'; };
    // The length must match exactly, so "3" does not pass for a two-digit month. Only the digits 0
    // to 9 count, which keeps signs and spaces out of `toInt`.
    if (field.size() != length || !std::ranges::all_of(field, isDigit)) return std::nullopt;
    return field.toInt() <= highest ? std::optional(field.toInt()) : std::nullopt;
}

std::optional<int> readYear(const QString& field) {
    // A pattern without a year means the present year by the server's clock, not the device's.
    if (field.isEmpty()) return KeloSystem::serverDate().date().year();
    // "69" becomes 2069 and "70" becomes 1970. The test is for a value being there, so "00" passes
    // too and gives 2000.
    if (const auto year = readDigits(field, 2, 99)) return *year + (*year < kCenturyPivot ? 2000 : 1900);
    return readDigits(field, 4, 9999);
}

/// The present day and time in another month, on its last day when that month is too short.
QDateTime presentIn(int year, int month) {
    const QDateTime present = platform::now();
    const QDate first = rolledDate(year, month, 1);
    // On the 31st, February 2023 gets min(31, 28) - 1 = 27 days added to its first, which is the
    // 28th.
    return {first.addDays(std::min(present.date().day(), first.daysInMonth()) - 1), present.time()};
}

}  // namespace

QString DateUtil::formatMilliseconds(double epochMs, const QString& format) {
    return formatDate(dateOfEpochMs(epochMs), format);
}

QString DateUtil::formatDate(const QDateTime& date, const QString& format) {
    if (!date.isValid()) return "";
    // The fields are those of the device's time zone, whatever zone the date came in.
    const QDateTime local = date.toLocalTime();
    QString text;
    // "yyyy-MM" is handled as the three runs "yyyy", "-" and "MM".
    for (qsizetype start = 0, end = 0; start < format.size(); start = end) {
        while (end < format.size() && format[end] == format[start]) ++end;
        text += formatRun(local.date(), local.time(), format[start], end - start);
    }
    return text;
}

QDateTime DateUtil::unformatDate(const QString& text, const QString& format) {
    if (text.isEmpty() || format.isEmpty()) return {};
    const auto read = [&](char letter, int whenEmpty, int highest, int length = 2) {
        const QString field = fieldText(text, format, letter);
        // An empty field takes its default, while a filled but unreadable one makes the whole text
        // fail. So "2024-03" read with "yyyy-MM-dd" gives the first of March.
        return field.isEmpty() ? whenEmpty : readDigits(field, length, highest);
    };
    const auto year = readYear(fieldText(text, format, 'y'));
    const auto month = read('M', 1, kMonthsPerYear);
    const auto day = read('d', 1, 31);
    const auto hour = read('H', 0, 23);
    const auto minute = read('m', 0, 59);
    const auto second = read('s', 0, 59);
    const auto millisecond = read('S', 0, 999, 3);
    if (!year || !month || !day || !hour || !minute || !second || !millisecond) return {};

    // The day was checked only against 31, so "2023-02-30" is accepted and rolls on to 2 March.
    const QDate date = rolledDate(*year, *month, *day);
    const QTime time(*hour, *minute, *second, *millisecond);
    const QDateTime result(date, time);
    // A time that the change to summer time skips moves on with the clocks.
    return result.isValid() || !date.isValid() ? result : QDateTime(date, time.addSecs(3600));
}

ArrayList DateUtil::dateFormatList() {
    static const ArrayList formats(Array{"yyyy", "yyyy-MM", "yyyy-MM-dd", "yyyy/MM", "yyyy/MM/dd",
                                         "yyyy年MM月", "yyyy年MM月dd日", "yyyy-MM-dd  HH:mm",
                                         "yyyy/MM/dd  HH:mm", "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd  HH:mm:ss"});
    return formats;
}

QDateTime DateUtil::dateArithmetic(const QDateTime& date, const QString& rule, double dayNum) {
    if (rule != "+" && rule != "-") return date;
    // A day is a fixed 24 hours here, so the local time of day shifts when the clocks change in
    // between. Fractions work as well: 0.5 moves by 12 hours.
    return dateOfEpochMs(getMillisecondsNum(date) + (rule == "+" ? dayNum : -dayNum) * kDayMs);
}

std::array<int, 12> DateUtil::getMonthDayNumber(int year) {
    std::array<int, kMonthsPerYear> lengths{};
    for (int month = 1; month <= kMonthsPerYear; ++month)
        lengths[month - 1] = getDayNumberOfMonth(year, month);
    return lengths;
}

int DateUtil::getDayNumberOfMonth(int year, int month) {
    if (month == 2) return QDate::isLeapYear(year) ? 29 : 28;
    const bool odd = month % 2 != 0;
    // Odd months are long up to July and even ones from August on, which makes both 7 and 8 come
    // out at 31. The month must lie between 1 and 12.
    return odd == (month <= 7) ? 31 : 30;
}

Value DateUtil::getCaculateWeekDay(int year, int month, int day, const QString& resultType) {
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0, the first
    // character of the text below.
    const int weekday = rolledDate(year, month, day).dayOfWeek() % kDaysPerWeek;
    if (resultType == "int") return weekday;
    return QString("星期") + QStringView(u"日一二三四五六")[weekday];
}

double DateUtil::getYearNum(const QDateTime& date) {
    if (!date.isValid()) return kNaN;
    const QDate day = date.date();
    // The day counts as fully passed and the time of day is left out: 15 June 2023 gives 2023 + (5
    // + 15/30) / 12, about 2023.458.
    return day.year() +
           (day.month() - 1 + static_cast<double>(day.day()) / day.daysInMonth()) / kMonthsPerYear;
}

double DateUtil::getMonthNum(const QDateTime& date) {
    if (!date.isValid()) return kNaN;
    const QDate day = date.date();
    const double days = day.day() + date.time().hour() * kHourMs / kDayMs;
    // Months run on from year 0, with hours but not minutes in the fraction: noon on 15 June 2023
    // gives 24281 + 15.5/30, about 24281.517.
    return day.year() * kMonthsPerYear + day.month() - 1 + days / day.daysInMonth();
}

double DateUtil::getDayNum(const QDateTime& date) {
    return getMillisecondsNum(date) / kDayMs;
}

double DateUtil::getHourNum(const QDateTime& date) {
    return getMillisecondsNum(date) / kHourMs;
}

double DateUtil::getMinutesNum(const QDateTime& date) {
    return getMillisecondsNum(date) / kMinuteMs;
}

double DateUtil::getSecondsNum(const QDateTime& date) {
    return getMillisecondsNum(date) / kSecondMs;
}

double DateUtil::getMillisecondsNum(const QDateTime& date) {
    // The count starts at 1970 in UTC, so whole days in `getDayNum` change at midnight UTC, not
    // local midnight. The NaN for an invalid date carries through every division built on this.
    return date.isValid() ? static_cast<double>(date.toMSecsSinceEpoch()) : kNaN;
}

double DateUtil::getDateNum(const QDateTime& date, const QString& precision) {
    // Years and months differ in length, so they have their own counts from year 0; the others
    // divide the time since 1970 by a fixed unit.
    if (precision == "y") return getYearNum(date);
    if (precision == "M") return getMonthNum(date);
    return getMillisecondsNum(date) / unitMs(precision);
}

QString DateUtil::numToDateString(double number, const QString& precision, const QString& format) {
    const int whole = platform::toInt32(number);
    // A year alone does not fix a date, so month, day and time come from the present moment.
    if (precision == "y") return formatDate(presentIn(whole, platform::now().date().month()), format);
    if (precision == "M")
        return formatDate(presentIn(whole / kMonthsPerYear, whole % kMonthsPerYear + 1), format);
    // Rounding to a whole millisecond removes the small error left by dividing by the unit and
    // multiplying again.
    return formatMilliseconds(platform::roundHalfUp(number * unitMs(precision)), format);
}

MinMax DateUtil::getMinAndMaxByField(const Value& array, const QString& field, const QString& format) {
    // All texts are counted in the pattern's finest unit, so the range is in that unit and
    // `numToDateString` needs the same precision to read it.
    const QString precision = getPrecision(format);
    MinMax range;
    for (const Value& text : ArrayUtil::valuesOfField(array, field)) {
        range.include(getDateNum(unformatDate(text.toString(), format), precision));
    }
    return range;
}

QString DateUtil::getPrecision(const QString& format) {
    // The letters go from finest to coarsest and the first one found wins: "yyyy-MM" gives "M".
    // Case matters, as "m" is minutes and "M" months.
    for (const QChar letter : QStringView(u"SsmHdMy")) {
        if (format.contains(letter)) return letter;
    }
    return {};
}

}  // namespace kelo

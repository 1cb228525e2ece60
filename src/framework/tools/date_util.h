#pragma once

#include <QDateTime>
#include <QString>
#include <array>

#include "framework/array_list.h"
#include "framework/tools/min_max.h"
#include "framework/types.h"

namespace kelo {

/// Where dates become texts and texts become dates, all in local time. An invalid `QDateTime` is "no date".
///
/// In a pattern, y, M, d, H, m, s and S are year, month, day, hour, minute, second and millisecond; every
/// other character stands for itself.
class DateUtil {
public:
    static constexpr const char* kDefaultFormat = "yyyy-MM-dd HH:mm:ss";

    static QString formatMilliseconds(double epochMs, const QString& format = kDefaultFormat);
    /// Empty for no date.
    static QString formatDate(const QDateTime& date, const QString& format = kDefaultFormat);
    /// Reads by position: separators are not compared, the longer of text and pattern is cut, and a day that
    /// the month lacks rolls over. No date when a field has the wrong length, a non-digit or too high a
    /// value.
    static QDateTime unformatDate(const QString& text, const QString& format);
    /// The patterns that the designer offers.
    static ArrayList dateFormatList();

    /// Adds days of 24 hours for the rule "+", subtracts them for "-".
    static QDateTime dateArithmetic(const QDateTime& date, const QString& rule, double dayNum);
    static std::array<int, 12> getMonthDayNumber(int year);
    /// Months count from 1, here and in `getCaculateWeekDay`.
    static int getDayNumberOfMonth(int year, int month);
    /// 0 for Sunday to 6 for Saturday; with a result type other than "int", the day's name.
    static Value getCaculateWeekDay(int year, int month, int day, const QString& resultType = "int");

    /// @name Date numbers: a date as a real number of years, months, days and so on. NaN for no date.
    /// @{
    static double getYearNum(const QDateTime& date);
    static double getMonthNum(const QDateTime& date);
    static double getDayNum(const QDateTime& date);
    static double getHourNum(const QDateTime& date);
    static double getMinutesNum(const QDateTime& date);
    static double getSecondsNum(const QDateTime& date);
    static double getMillisecondsNum(const QDateTime& date);
    /// The precision is one of "y", "M", "d", "H", "m" and "s"; any other gives NaN.
    static double getDateNum(const QDateTime& date, const QString& precision);
    /// The way back. What a year or month number leaves open is taken from the present moment.
    static QString numToDateString(double number, const QString& precision, const QString& format);
    /// Over the date texts in one member of the items, at the precision of the pattern.
    static MinMax getMinAndMaxByField(const Value& array, const QString& field, const QString& format);
    /// The finest letter of the pattern; the null text when it has none.
    static QString getPrecision(const QString& format);
    /// @}
};

}  // namespace kelo

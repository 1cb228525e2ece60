#pragma once

#include <QDateTime>
#include <QString>
#include <array>

#include "app/app_types.h"

// The rules of the course screens, apart from the views that show them.
namespace yumo::course {

inline constexpr int kPeriods = 8;
inline constexpr int kDaysPerWeek = 7;
inline constexpr double kDayMs = 86'400'000;
inline constexpr double kWeekMs = 604'800'000;
inline constexpr int kMostStars = 5;

/// The grid row of a class that starts at this hour: 8 to 11 o'clock fill the morning rows, 14 to 17 the
/// afternoon ones. Any other hour has no row: -1.
int periodRow(int hour);
/// The hour at which a row's period begins.
int periodHour(int row);

/// "已完成", "上课中" or "未完成" of a class at the instant `now` (epoch milliseconds).
QString classState(const Value& course, double now);

/// Whether a day header stands for today.
bool isToday(const QDateTime& day, const QDateTime& now);
/// "星期三".
QString weekdayText(const QDateTime& day);

/// What `starLevelArr` tells: counts of one to five stars, then the number of people, then the star total.
/// A missing or short array tells nothing, which reads as no ratings at all.
struct StarCounts {
    std::array<double, kMostStars> byStars{};
    double people = 0;
    double total = 0;
};
StarCounts starCountsOf(const Value& starLevelArr);
/// The average; 0 without people. `wholePeople` cuts a fraction off the number of people first.
double averageStars(const Value& starLevelArr, bool wholePeople = false);
/// The share of the raters who gave 5, 4, 3, 2 and 1 stars, in that order, in percent.
std::array<double, kMostStars> starShares(const Value& starLevelArr);

/// The percent of a star row for a rating of 0 to 5; an absent rating counts as 0.
double starPercent(const Value& rating);
/// A rating with at most one decimal, "4.3"; an absent one reads "0".
QString scoreText(const Value& rating);

/// The text whole when it has at most `longest` units, else its first `kept` and "...".
QString cut(const QString& text, int longest, int kept);
/// A homework's `ability`, trimmed, or the standing text when it has none.
QString abilityText(const Value& homework);
/// "2026年03月" of "2026-03".
QString monthTitle(const QString& month);
/// An introduction as a profile first shows it: at most 40 units; empty when there is none.
QString shortBrief(const Value& brief);
/// Whether `shortBrief` has cut it.
bool isBriefCut(const Value& brief);

}  // namespace yumo::course

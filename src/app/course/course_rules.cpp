/*
 * Computes what the course screens show from plain values: timetable rows, class states, star
 * statistics and shortened texts. The functions keep no state, and those that depend on the time
 * take it as an argument. The star functions all read the array through starCountsOf(), so a
 * missing or short one gives zeros everywhere and no division by zero. periodRow() and
 * periodHour() are inverses over the eight rows and have to change together.
 */
#include "app/course/course_rules.h"

#include "framework/tools/math_util.h"

namespace yumo::course {
namespace {

constexpr int kMorningRows = 4;
constexpr int kFirstMorningHour = 8;
constexpr int kFirstAfternoonHour = 14;
constexpr int kCountedElements = kMostStars + 2;
constexpr int kBriefLength = 40;
constexpr double kPercentPerStar = 100.0 / kMostStars;

}  // namespace

int periodRow(int hour) {
    // 15 o'clock gives 15 - 14 + 4 = row 5, and periodHour(5) gives 15 again; 12 and 13 o'clock
    // fall between the two ranges and give -1.
    if (hour >= kFirstMorningHour && hour < kFirstMorningHour + kMorningRows) return hour - kFirstMorningHour;
    if (hour >= kFirstAfternoonHour && hour < kFirstAfternoonHour + kPeriods - kMorningRows) {
        return hour - kFirstAfternoonHour + kMorningRows;
    }
    return -1;
}

int periodHour(int row) {
    return row < kMorningRows ? row + kFirstMorningHour : row - kMorningRows + kFirstAfternoonHour;
}

QString classState(const Value& course, double now) {
    // The end is tested first, so a class that is over is never reported as running.
    if (course["finish_time"].toNumber() < now) return "已完成";
    if (course["attend_time"].toNumber() < now && now < course["finish_time"].toNumber()) return "上课中";
    return "未完成";
}

bool isToday(const QDateTime& day, const QDateTime& now) {
    // The year counts too: a week of another year that holds today's month and day does not hold today.
    return day.date() == now.date();
}

QString weekdayText(const QDateTime& day) {
    static const QString names = "日一二三四五六";
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0, the first
    // character of the names.
    return "星期" + names.mid(day.date().dayOfWeek() % kDaysPerWeek, 1);
}

StarCounts starCountsOf(const Value& starLevelArr) {
    StarCounts counts;
    const int length = starLevelArr.size();
    if (length < kCountedElements) return counts;
    for (int stars = 0; stars < kMostStars; ++stars)
        counts.byStars[stars] = starLevelArr[stars].toNumberOr(0);
    // People and total are read from the end. [1, 0, 2, 3, 4, 10, 39] means 10 people and 39
    // stars, an average of 3.9.
    counts.people = starLevelArr[length - 2].toNumberOr(0);
    counts.total = starLevelArr[length - 1].toNumberOr(0);
    return counts;
}

double averageStars(const Value& starLevelArr, bool wholePeople) {
    const StarCounts counts = starCountsOf(starLevelArr);
    // 2.5 people count as 2, and 0.5 as 0, which gives an average of 0.
    const double people = wholePeople ? std::trunc(counts.people) : counts.people;
    return people == 0 ? 0 : counts.total / people;
}

std::array<double, kMostStars> starShares(const Value& starLevelArr) {
    const StarCounts counts = starCountsOf(starLevelArr);
    std::array<double, kMostStars> shares{};
    if (counts.people == 0) return shares;
    for (int row = 0; row < kMostStars; ++row) {
        // Turns the order round: row 0 takes the five-star count, so 4 of 10 people give 40
        // percent.
        shares[row] = 100 * counts.byStars[kMostStars - 1 - row] / counts.people;
    }
    return shares;
}

double starPercent(const Value& rating) {
    return rating.toNumberOr(0) * kPercentPerStar;
}

QString scoreText(const Value& rating) {
    return MathUtil::ToFixed(rating.toNumberOr(0), 1);
}

QString cut(const QString& text, int longest, int kept) {
    // The dots come on top of `kept`, so a shortened text has kept + 3 units.
    return text.size() > longest ? text.left(kept) + "..." : text;
}

QString abilityText(const Value& homework) {
    // Only a null gets the standing text; an ability of mere blanks is trimmed to an empty one.
    if (homework["ability"].isNull()) return "可以从小培养小孩早起的习惯从小培养小孩早起的习惯从小";
    return homework["ability"].toString().trimmed();
}

QString monthTitle(const QString& month) {
    const QStringList parts = month.split('-');
    // value() answers an empty text for a part that is not there, so a month without "-" does not
    // index out of range.
    return parts.value(0) + "年" + parts.value(1) + "月";
}

QString shortBrief(const Value& brief) {
    return brief.toString().left(kBriefLength);
}

bool isBriefCut(const Value& brief) {
    // Shares its limit with shortBrief(): exactly 40 units are shown whole and do not count as
    // cut.
    return brief.toString().size() > kBriefLength;
}

}  // namespace yumo::course

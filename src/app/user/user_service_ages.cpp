/*
 * Turns birthdays into ages, as whole months or as texts, and adds growth gains to the current
 * baby's record. The public age functions fill in the current baby's birthday or today's date,
 * then hand over to `calendarMonthsBetween` or `ageText`. Their fallbacks for invalid dates end in
 * calls that use today's date, so they cannot go round in circles. A gain is written straight into
 * the shared baby record, and the level thresholds in it are moved up before the home tab
 * refreshes.
 */
#include "app/home/home.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "platform/device/host.h"

namespace yumo::user {
namespace {

constexpr int kMonthsInYear = 12;
constexpr int kDaysInBorrowedMonth = 30;
constexpr int kMostRisesAtOnce = 2;

QDateTime currentBirthday() {
    return Tool::dateOf(UserService::currentBaby()["birthday"]);
}

QString counted(int count, const char* unit) {
    return QString::number(count) + unit;
}

// Ignores the day of the month: 31 January to 1 February counts as 1. Callers take a month off
// again when the day has not been reached.
int calendarMonthsBetween(QDate from, QDate to) {
    return (to.year() - from.year()) * kMonthsInYear + to.month() - from.month();
}

QString ageText(QDate birthday, QDate date, bool hasDay) {
    int months = calendarMonthsBetween(birthday, date);
    int days = date.day() - birthday.day();
    // A date earlier in the birth month itself has no month to borrow from, so it reads as day 0
    // and ends as "0岁".
    if (days < 0 && months == 0) {
        days = 0;
    } else if (days < 0) {
        --months;
        // A borrowed month counts as 30 days whatever its real length. From 20 January to 5 March
        // there are 2 months and -15 days, which become "1个月+15天". The lowest difference is 1 - 31
        // = -30, so the result is never negative.
        days += kDaysInBorrowedMonth;
    }

    QStringList parts;
    // From one year on the days are dropped, and `hasDay` decides about the months instead.
    if (months >= kMonthsInYear) {
        parts.append(counted(months / kMonthsInYear, "岁"));
        if (hasDay && months % kMonthsInYear > 0) parts.append(counted(months % kMonthsInYear, "个月"));
    } else {
        if (months <= 0 && days == 0) return "0岁";
        if (months > 0) parts.append(counted(months, "个月"));
        if (hasDay && days > 0) parts.append(counted(days, "天"));
    }
    return parts.join('+');
}

void addTo(const Value& baby, const char* counter, int amount) {
    baby.set(counter, baby[counter].toNumberOr(0) + amount);
}

/// Beyond the highest level there is no threshold, and so none is reached.
bool hasReachedNextLevel(const Value& baby) {
    // Reaching the threshold exactly is enough to rise.
    const Value threshold = baby["level2_growthValue"];
    return !threshold.isNull() && baby["score"].toInt() >= threshold.toInt();
}

/// The baby carries the thresholds of its level and of the three ahead, which all move up by one.
void raiseLevel(const Value& baby, const Value& levels) {
    addTo(baby, "level", 1);
    // Each threshold is read before it is overwritten, so the shift has to run from the lowest to
    // the highest.
    baby.set("level_growthValue", baby["level2_growthValue"]);
    baby.set("level2_growthValue", baby["level3_growthValue"]);
    baby.set("level3_growthValue", baby["level4_growthValue"]);
    // `level` is already raised here. Going from 5 to 6, the baby now holds the thresholds of 6, 7
    // and 8, and entry 9 of the table fills the last place.
    baby.set("level4_growthValue", levels[platform::toInt32(baby["level"].toNumber() + 3)]["growthValue"]);
}

}  // namespace

int UserService::getMonthAge(const QDateTime& birthday, const QDateTime& date) {
    if (!date.isValid()) return currentBabyMonthAge();
    if (!birthday.isValid()) return 0;
    // A month counts only once its day is reached: 31 January to 29 February is 1 - 1 = 0.
    return calendarMonthsBetween(birthday.date(), date.date()) -
           (date.date().day() < birthday.date().day() ? 1 : 0);
}

int UserService::currentBabyMonthAge() {
    return getCurrentBabyMonthAge(platform::now());
}

int UserService::getCurrentBabyMonthAge(const QDateTime& date) {
    return getMonthAge(currentBirthday(), date);
}

QString UserService::getAgeText(const QDateTime& birthday, const QDateTime& date, bool hasDay) {
    // If either date is invalid, the answer is the current baby's age with its days, whatever
    // `hasDay` says.
    return birthday.isValid() && date.isValid() ? ageText(birthday.date(), date.date(), hasDay)
                                                : currentBabyAgeText();
}

QString UserService::getAgeText2(const QString& birthday, const QString& date, bool hasDay) {
    return getAgeText(Tool::dateOf(birthday), Tool::dateOf(date), hasDay);
}

QString UserService::currentBabyAgeText() {
    const QDateTime birthday = currentBirthday();
    return birthday.isValid() ? ageText(birthday.date(), platform::now().date(), true) : QString();
}

QString UserService::getCurrentAgeText(const QDateTime& birthday, bool hasDay) {
    return getAgeText(birthday, platform::now(), hasDay);
}

QString UserService::getCurrentBabyAgeText(const QDateTime& date, bool hasDay) {
    return getAgeText(currentBirthday(), date, hasDay);
}

QString UserService::getAgeTextByMonth(int months) {
    const int years = months / kMonthsInYear;
    const int rest = months % kMonthsInYear;
    if (years <= 0) return counted(rest, "月");
    return counted(years, "岁") + (rest > 0 ? counted(rest, "月") : QString());
}

int UserService::getMonthAge2(const QString& text) {
    const auto endsWithFirst = [&](const QString& unit) {
        // The unit must occur first at the very end, so a text that repeats it is refused. Without
        // the check for an empty text, `indexOf` would give -1, which equals `size() - 1`, and the
        // text would pass.
        return !text.isEmpty() && text.indexOf(unit) == text.size() - 1;
    };
    const auto number = [](const QString& digits) { return Value(digits).toNumberOr(0); };
    if (!endsWithFirst("月") && !endsWithFirst("岁")) return 0;
    if (!text.contains("岁")) return platform::toInt32(number(text.chopped(1)));
    // "1岁2月" splits at "岁" into "1" and "2月", which gives 1 * 12 + 2 = 14.
    return platform::toInt32(number(text.section("岁", 0, 0)) * kMonthsInYear +
                             number(text.section("岁", 1).remove("月")));
}

QString UserService::getAgeRangeText(int startMonths, int endMonths) {
    const QString start = getAgeTextByMonth(startMonths);
    const QString end = getAgeTextByMonth(endMonths);
    return start == end ? start : start + '~' + end;
}

void UserService::addCurrentBabyTaskNumsAndGrowthValue(int growthValue, int currentTaskNums, int taskNums) {
    // Without a growth gain the task counters stay as they are too.
    if (growthValue <= 0) return;
    const Value baby = currentBaby();
    addTo(baby, "taskNums", taskNums);
    addTo(baby, "currentTaskNums", currentTaskNums);
    for (const char* counter : {"growthValue", "currentMonthGrowthValue", "score", "growthValueSum"}) {
        addTo(baby, counter, growthValue);
    }
    // One call raises at most two levels. With a score of 120 and thresholds of 100, 110 and 115
    // ahead, the third is left for the next gain. The check is repeated because `raiseLevel` moves
    // the next threshold into `level2_growthValue`.
    for (int rises = 0; rises < kMostRisesAtOnce && hasReachedNextLevel(baby); ++rises)
        raiseLevel(baby, currentLvs());
    home::Home::refreshTaskInfo();
}

}  // namespace yumo::user

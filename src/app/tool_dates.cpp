#include <cmath>

#include "app/tool.h"
#include "framework/tools/date_util.h"
#include "platform/device/host.h"

namespace yumo {
namespace {

constexpr int kDaysInWeek = 7;
constexpr qint64 kDayMs = 86'400'000;
/// "yyyy-" or "yyyy年".
constexpr int kYearPrefixLength = 5;

int daysSinceSunday(const QDateTime& date) {
    return date.date().dayOfWeek() % kDaysInWeek;
}

}  // namespace

QDateTime Tool::dateOf(const Value& value) {
    return value.isText() ? DateUtil::unformatDate(value.toString(), DateUtil::kDefaultFormat)
                          : value.toDate();
}

QString Tool::getDateString(const QDateTime& date, const QString& format) {
    if (!date.isValid()) return {};
    const QDate today = platform::now().date();
    if (date.date() == today) return "今天" + DateUtil::formatDate(date, "HH:mm");
    if (date.date() == today.addDays(-1)) return "昨天" + DateUtil::formatDate(date, "HH:mm");
    return DateUtil::formatDate(date, format).mid(date.date().year() == today.year() ? kYearPrefixLength : 0);
}

QString Tool::getDateString2(const QString& text, const QString& format) {
    return getDateString(dateOf(text), format);
}

QString Tool::getDateString3(const QDateTime& date) {
    return DateUtil::formatDate(date, "MM-dd");
}

QString Tool::getWeekStr(const QDateTime& date) {
    return date.isValid() ? QString("周") + QString("日一二三四五六")[daysSinceSunday(date)] : QString();
}

int Tool::compareDate(const QDateTime& first, const QDateTime& second) {
    if (!first.isValid()) return -1;
    if (!second.isValid()) return 1;
    return static_cast<int>(first > second) - static_cast<int>(first < second);
}

int Tool::getYearWeek(const QDateTime& date) {
    if (!date.isValid()) return -1;
    const QDateTime firstSunday = getSunday2(QDate(date.date().year(), 1, 1).startOfDay());
    return platform::toInt32(
        std::ceil(static_cast<double>(firstSunday.msecsTo(date)) / (kDaysInWeek * kDayMs)));
}

QDateTime Tool::getSunday(const QDateTime& date) {
    return date.addMSecs(-daysSinceSunday(date) * kDayMs);
}

QDateTime Tool::getSunday2(const QDateTime& date) {
    return date.addMSecs((kDaysInWeek - daysSinceSunday(date)) % kDaysInWeek * kDayMs);
}

}  // namespace yumo

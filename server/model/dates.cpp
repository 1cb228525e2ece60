/*
 * Converts between the app's date texts and Qt's dates, and does the calendar arithmetic on
 * months.
 */
#include "server/model/dates.h"

namespace standin {

QDateTime parseDate(const QString& text) {
    const QString dayText = text.section(' ', 0, 0);
    const QString timeText = text.section(' ', 1);
    // "2023-02-31 24:00:00" is cut to "2023-02", read as 1 February, moved to 1 March and back a
    // day, which gives the end of 28 February.
    if (dayText.endsWith("-31") && timeText == "24:00:00") {
        return QDate::fromString(dayText.chopped(3), "yyyy-MM").addMonths(1).addDays(-1).endOfDay();
    }
    const QDate day = QDate::fromString(dayText, "yyyy-MM-dd");
    if (timeText.isEmpty()) return day.startOfDay();
    const QTime time = QTime::fromString(timeText, Qt::ISODate);
    return time.isValid() ? QDateTime(day, time) : QDateTime();
}

int monthAge(const QDateTime& birthday, const QDateTime& date) {
    const QDate from = birthday.date();
    const QDate to = date.date();
    const int months = (to.year() - from.year()) * 12 + to.month() - from.month();
    // Someone born on 31 January is 0 months old on 28 February and 1 month old on 1 March.
    return to.day() < from.day() ? months - 1 : months;
}

QDateTime startOfMonth(const QDateTime& date) {
    return date.date().addDays(1 - date.date().day()).startOfDay();
}

}  // namespace standin

#pragma once

#include <QDateTime>
#include <QString>

// Dates as the app writes and counts them, in local time.
namespace standin {

/// Reads "yyyy-MM-dd", with or without " HH:mm" or " HH:mm:ss". The app writes the end of any month as its
/// "-31 24:00:00", which reads as that month's last moment. Invalid for any other text.
QDateTime parseDate(const QString& text);

/// Whole months; the count goes up on the birthday's day of the month.
int monthAge(const QDateTime& birthday, const QDateTime& date);

QDateTime startOfMonth(const QDateTime& date);

/// A day as the limits count it: the last 24 hours, whatever the calendar says.
inline constexpr int kSecondsPerDay = 24 * 60 * 60;

}  // namespace standin

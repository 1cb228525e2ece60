#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "server/types.h"

// Lists are paged by date: the app sends the date of the last record that it shows, to the second.
namespace standin {

/// The page size that a client asks for, kept within reason.
int pageSize(int asked);

/// The date in a text, or no bound at all for the empty text. Any other text refuses the call.
QDateTime lowerBound(const QString& text);
QDateTime upperBound(const QString& text);
/// The first moment after the second that a date names, for a bound that includes that second.
QDateTime afterSecond(const QDateTime& date);

/// The first records of several lists merged by `dateline`, newest first.
List newestOf(const std::vector<List>& lists, int count);

}  // namespace standin

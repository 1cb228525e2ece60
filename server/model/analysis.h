#pragma once

#include <QDateTime>
#include <QString>

#include "server/store/database.h"

// What a baby's diaries and executions add up to. Where a month is asked for, any moment in it will do.
namespace standin {

/// How often each id of the dictionary was chosen for a trait ("accompany", "initiative", "independ" or
/// "heart") in the month, under two keys that begin with the trait:
/// - "NumArr": the records without one of its ids, the count for each id, and last the index of the largest;
/// - "NumArr2": under the same indexes, how many of them were executions that scored "A" or "B".
Record traitCounts(Database& db, int babyId, const QString& trait, const QString& dictionary,
                   const QDateTime& month);

/// The month's records for each id of "独立性", and their `totalNum`.
Record independenceCounts(Database& db, int babyId, const QDateTime& month);

/// How often the baby has earned each score, and last the letters that it has earned most. Empty before the
/// first execution.
List scoreCounts(Database& db, int babyId);

}  // namespace standin

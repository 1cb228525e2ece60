#pragma once

#include <QDateTime>

#include "server/store/database.h"

// A baby's growth value is the sum of its awards, and its level follows from that.
namespace standin {

void awardGrowth(Database& db, int babyId, int value, const QDateTime& when);
/// Counts a task that the baby has brought to an end.
void countFinishedTask(Database& db, int babyId);

/// What the baby earned from `from` up to, but not including, `to`.
int growthBetween(Database& db, int babyId, const QDateTime& from, const QDateTime& to);

/// The baby's `growthValue`, `growthValueSum`, `score`, `currentMonthGrowthValue`, `level`, and the
/// thresholds `level_growthValue` to `level4_growthValue` as far as the level table reaches.
Record growthCounters(Database& db, int babyId, const QDateTime& now);

/// The `growthValue` at which each level starts, from level 0 on.
List levelTable();

}  // namespace standin

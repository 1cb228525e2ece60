#pragma once

#include <QDateTime>

#include "server/types.h"

// Heights and weights, and how they compare with what is usual at the baby's age.
namespace standin {

inline constexpr const char* kMeasurementTables = R"(
    CREATE TABLE IF NOT EXISTS measurements (
        id INTEGER PRIMARY KEY, baby_id INTEGER NOT NULL, type INTEGER NOT NULL, value REAL NOT NULL,
        dateline DATETIME NOT NULL);
    CREATE INDEX IF NOT EXISTS measurements_by_baby ON measurements (baby_id, dateline);
)";

/// The `tableName` of a measurement in the memory timeline.
inline constexpr const char* kMeasurementTableName = "yumo_baby_heightweight";

/// The `type` of a measurement: centimetres or kilograms.
enum Quantity { kHeight = 0, kWeight = 1 };

/// Completes a row of `measurements` with the baby's age on its day, the normal range at that age and the
/// judgement, and answers it.
Value judgedMeasurement(Value row, const QDateTime& birthday);

/// A row for each age band that has both ends of both ranges: `startAge`, `endAge`, `height` and `weight`.
List growthStandards();

}  // namespace standin

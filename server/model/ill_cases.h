#pragma once

#include "server/store/database.h"

// Illness cases. A follow-up visit is a row of the same shape, whose `parent_id` names its case.
namespace standin {

inline constexpr const char* kIllCaseTables = R"(
    CREATE TABLE IF NOT EXISTS ill_cases (
        id INTEGER PRIMARY KEY, baby_id INTEGER NOT NULL, parent_id INTEGER NOT NULL DEFAULT 0,
        title TEXT NOT NULL DEFAULT '', illTime DATETIME NOT NULL, endTime TEXT NOT NULL DEFAULT '',
        files TEXT NOT NULL DEFAULT '', pills AMF NOT NULL, dateline DATETIME NOT NULL);
    CREATE INDEX IF NOT EXISTS ill_cases_by_baby ON ill_cases (baby_id, parent_id);
)";

/// The `tableName` of a case in the memory timeline.
inline constexpr const char* kIllCaseTableName = "yumo_ill_case";

/// The cure date and a medicine's expiry date are kept as the app's date picker writes them.
inline constexpr const char* kPickerDateFormat = "yyyy年MM月dd日";

/// The row of one of the baby's cases; null for any other id, also that of a visit.
Value findIllCase(Database& db, int babyId, int caseId);

/// Completes a row of `ill_cases` with its visits in `records`, oldest first, and answers it.
Value illCaseRecord(Database& db, Value row);

}  // namespace standin

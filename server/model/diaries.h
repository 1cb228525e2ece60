#pragma once

#include <QDateTime>
#include <QString>

#include "server/store/database.h"

// Diaries: what a parent wrote, each execution of a task or homework, and the record of a class.
namespace standin {

inline constexpr const char* kDiaryTables = R"(
    CREATE TABLE IF NOT EXISTS diaries (
        id INTEGER PRIMARY KEY, baby_id INTEGER NOT NULL, type INTEGER NOT NULL, dateline DATETIME NOT NULL,
        content TEXT NOT NULL DEFAULT '', files TEXT NOT NULL DEFAULT '', location TEXT NOT NULL DEFAULT '',
        isPublic INTEGER NOT NULL DEFAULT 0, isPick INTEGER NOT NULL DEFAULT 0,
        praiseNum INTEGER NOT NULL DEFAULT 0,
        -- Ids in the dictionaries; 0 where nothing was chosen.
        action_id INTEGER NOT NULL DEFAULT 0, address_id INTEGER NOT NULL DEFAULT 0,
        date_id INTEGER NOT NULL DEFAULT 0, accompany_id INTEGER NOT NULL DEFAULT 0,
        initiative_id INTEGER NOT NULL DEFAULT 0, independ_id INTEGER NOT NULL DEFAULT 0,
        heart_id INTEGER NOT NULL DEFAULT 0,
        -- Executions only.
        baby_task_id INTEGER, sid INTEGER, resultName TEXT, score TEXT);
    CREATE INDEX IF NOT EXISTS diaries_by_baby ON diaries (baby_id, dateline);
    CREATE INDEX IF NOT EXISTS diaries_by_baby_task ON diaries (baby_task_id);
)";

/// As they came, before the records counted their changes (`Dispatcher::addLaterTables`).
inline constexpr const char* kDiaryIndexes = R"(
    -- The public feed walks the diaries from the newest on.
    CREATE INDEX IF NOT EXISTS diaries_by_time ON diaries (dateline);
)";

enum DiaryType { kWrittenDiary = 0, kTaskDiary = 1, kClassDiary = 2, kHomeworkDiary = 3 };

/// The `tableName` by which the memory timeline knows a diary.
inline constexpr const char* kDiaryTableName = "yumo_baby_diary";

/// Stores a diary that a parent wrote, from columns of `diaries`, awards its growth value and answers its id.
int writeDiary(Database& db, int babyId, const Record& columns, const QDateTime& when);

/// The diaries that meet an SQL condition, newest first, as every screen takes them: with the baby's name,
/// birthday and portrait, the `tag`, the counts and, for executions alone, the task's id and name.
/// The condition may name the columns of `diaries`, `baby_tasks` and `tasks`. A limit below 0 is none.
List findDiaries(Database& db, const QString& condition, Parameters parameters, int limit = -1);
/// One such record, or null.
Value diaryRecord(Database& db, int diaryId);

}  // namespace standin

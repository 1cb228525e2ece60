/*
 * Stores diaries and reads them back in the one shape that the screens share. Reading goes through
 * a single query with a condition from the caller, and each row is then stripped of its nulls and
 * given its tag and table name.
 */
#include "server/model/diaries.h"

#include "server/model/growth.h"

namespace standin {
namespace {

constexpr int kDiaryGrowth = 5;

/// The app goes by the presence of keys such as `taskName`.
void dropNulls(const Record& record) {
    // A diary without a task gets null task columns from the left joins, so these keys must go,
    // not just stay empty.
    for (const QString& key : record.keys()) {
        if (record[key].isNull()) record.remove(key);
    }
}

const char* tagOf(int type) {
    switch (type) {
        case kTaskDiary: return "任务";
        case kClassDiary: return "课堂";
        case kHomeworkDiary: return "作业";
        default: return "日记";
    }
}

}  // namespace

int writeDiary(Database& db, int babyId, const Record& columns, const QDateTime& when) {
    const Record row{{"baby_id", babyId}, {"type", kWrittenDiary}, {"dateline", when}};
    // The keys of `columns` become column names in the insert, so they must be columns of
    // `diaries`.
    merge(row, columns);
    awardGrowth(db, babyId, kDiaryGrowth, when);
    return db.insert("diaries", row);
}

List findDiaries(Database& db, const QString& condition, Parameters parameters, int limit) {
    // The condition becomes part of the SQL text, while its values travel in `parameters`.
    // `commentNum` counts top-level comments, not replies.
    const QString sql = QString(R"(
        SELECT diaries.*, bname, birthday, portrait, portrait AS baby_portrait, task_id, plan_task_id, taskName,
               (SELECT COUNT(*) FROM comments WHERE diary_id = diaries.id AND parent_id = 0) AS commentNum
        FROM diaries
        JOIN babies ON babies.id = diaries.baby_id
        LEFT JOIN baby_tasks ON baby_tasks.id = baby_task_id
        LEFT JOIN tasks ON tasks.id = task_id
        WHERE %1 ORDER BY dateline DESC, diaries.id DESC LIMIT ?)")
                            .arg(condition);
    // The placeholder of the limit is the last in the query, so its value must follow those of the
    // condition.
    parameters.emplace_back(limit);
    List diaries = db.rows(sql, parameters);
    for (const Value& diary : diaries) {
        dropNulls(diary.toRecord());
        diary.set("tableName", kDiaryTableName);
        diary.set("tag", tagOf(diary["type"].toInt()));
    }
    return diaries;
}

Value diaryRecord(Database& db, int diaryId) {
    const Array found = findDiaries(db, "diaries.id = ?", {diaryId}).source();
    return found.isEmpty() ? nullptr : found[0];
}

}  // namespace standin

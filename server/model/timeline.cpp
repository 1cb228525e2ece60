/*
 * Gathers a baby's diaries, measurements and ill cases into one list, newest first, and looks up
 * single entries in full. For the list, each source applies the query's kind, dates and choices
 * itself and answers an empty list when the query rules it out, so `timelineEntries` only has to
 * join the results. For the details, the table name picks the source, and each source checks that
 * the entry belongs to the baby.
 */
#include "server/model/timeline.h"

#include <algorithm>

#include "server/model/comments.h"
#include "server/model/courses.h"
#include "server/model/diaries.h"
#include "server/model/ill_cases.h"
#include "server/model/measurements.h"
#include "server/model/paging.h"
#include "server/model/tasks.h"

namespace standin {
namespace {

// Class diaries show up only when no kind is asked for. A health kind yields no types at all, and
// the empty IN list then matches no diary.
Parameters diaryTypesOf(const QString& kind) {
    if (kind.isEmpty()) return {kWrittenDiary, kTaskDiary, kClassDiary, kHomeworkDiary};
    if (kind == "日记") return {kWrittenDiary};
    if (kind == "任务") return {kTaskDiary, kHomeworkDiary};
    return {};
}

List diaryEntries(Database& db, const TimelineQuery& query) {
    Parameters parameters = diaryTypesOf(query.kind);
    QString condition =
        QString("diaries.type IN (%1) AND diaries.baby_id = ? AND dateline >= ? AND dateline < ?")
            .arg(placeholders(static_cast<int>(parameters.size())));
    // Values are bound by position: first the types, then baby and dates, then one id per choice,
    // in the order in which the condition names them.
    parameters.insert(parameters.end(), {query.babyId, query.from, query.to});
    for (const auto& [column, id] : query.choices) {
        // With id 5 the test `5 IN (0, column)` holds only where the column is 5; with id 0 it
        // holds for every row, which is how 0 takes any. The column name becomes part of the SQL
        // text, so the keys of `choices` must be columns of `diaries`.
        condition += QString(" AND ? IN (0, %1)").arg(column);
        parameters.push_back(id);
    }
    List diaries = findDiaries(db, condition, parameters, query.count);
    for (const Value& diary : diaries) addClassKeys(db, diary);
    return diaries;
}

/// Health records have no companion, mood or the like, so any such choice leaves them out.
bool asksForHealth(const TimelineQuery& query, const char* kind) {
    // A choice of 0 reads as false and so does not count as a choice.
    return (query.kind.isEmpty() || query.kind == kind) &&
           std::ranges::none_of(query.choices,
                                [](const Record::Member& choice) { return choice.second.toBool(); });
}

/// The newest of the baby's rows that meet the condition and lie within the query's dates.
List newestRows(Database& db, const TimelineQuery& query, const QString& table, const QString& condition) {
    // Ordering by `id` as well settles which of several rows with the same `dateline` make it
    // under the limit.
    const QString sql = QString(R"(
        SELECT * FROM %1 WHERE %2 AND baby_id = ? AND dateline >= ? AND dateline < ?
        ORDER BY dateline DESC, id DESC LIMIT ?)")
                            .arg(table, condition);
    return db.rows(sql, {query.babyId, query.from, query.to, query.count});
}

// Judging a measurement takes the baby's birthday, which is looked up anew for each row.
Value measurementEntry(Database& db, const Value& row) {
    return judgedMeasurement(row, db.find("babies", row["baby_id"].toInt())["birthday"].toDate());
}

List measurementEntries(Database& db, const TimelineQuery& query, const char* kind, Quantity quantity) {
    if (!asksForHealth(query, kind)) return {};
    List entries = newestRows(db, query, "measurements", QString("type = %1").arg(quantity));
    for (Value& row : entries) row = measurementEntry(db, row);
    return entries;
}

List illCaseEntries(Database& db, const TimelineQuery& query) {
    if (!asksForHealth(query, "病历卡")) return {};
    // Only cases without a parent become entries of their own.
    List entries = newestRows(db, query, "ill_cases", "parent_id = 0");
    for (Value& row : entries) row = illCaseRecord(db, row);
    return entries;
}

Value measurementDetails(Database& db, int babyId, int id) {
    // The condition on `baby_id` makes another baby's measurement look like one that does not
    // exist: both give null.
    const Value row = db.row("SELECT * FROM measurements WHERE id = ? AND baby_id = ?", {id, babyId});
    return row.isNull() ? row : measurementEntry(db, row);
}

Value illCaseDetails(Database& db, int babyId, int id) {
    const Value row = findIllCase(db, babyId, id);
    return row.isNull() ? row : illCaseRecord(db, row);
}

/// An execution also serves as the record of its task, for the task page.
Value diaryDetails(Database& db, int babyId, int id) {
    // `diaryRecord` searches by id alone, so the owner is compared afterwards, before anything
    // else is added.
    Value diary = diaryRecord(db, id);
    if (diary.isNull() || diary["baby_id"].toInt() != babyId) return nullptr;
    if (diary.has("task_id")) {
        merge(diary, taskRecord(db, {babyId, diary["task_id"].toInt(), diary["plan_task_id"].toInt()}));
    }
    addClassKeys(db, diary);
    diary.set("comments", commentThreads(db, {id}, upperBound({})));
    return diary;
}

}  // namespace

// Each source is asked for `count` entries, because all of the newest might come from one of them.
// With a count of 20, up to 80 entries are gathered for a result of 20.
List timelineEntries(Database& db, const TimelineQuery& query) {
    return newestOf({diaryEntries(db, query), measurementEntries(db, query, "身高", kHeight),
                     measurementEntries(db, query, "体重", kWeight), illCaseEntries(db, query)},
                    query.count);
}

// An unknown table name gives null, just as an entry of another baby does.
Value timelineDetails(Database& db, int babyId, const QString& tableName, int id) {
    if (tableName == kDiaryTableName) return diaryDetails(db, babyId, id);
    if (tableName == kMeasurementTableName) return measurementDetails(db, babyId, id);
    if (tableName == kIllCaseTableName) return illCaseDetails(db, babyId, id);
    return nullptr;
}

}  // namespace standin

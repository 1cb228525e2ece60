/*
 * Follows babies through tasks on three levels: a task with its standards, one `baby_tasks` row
 * for a baby that takes it up, and one diary for each execution. The number of executions is not
 * stored but counted from the diaries by `progressOf`, on which both `taskRecord` and
 * `recordExecution` build. `recordExecution` turns that count into the next `sid` and the next
 * state, so no other execution of the same row may slip in between the count and the insertion of
 * the diary.
 */
#include "server/model/tasks.h"

#include <algorithm>

#include "server/model/diaries.h"
#include "server/model/dictionaries.h"
#include "server/model/growth.h"
#include "server/rpc/call.h"

namespace standin {
namespace {

/// The baby's `baby_task_id`, `state`, `accept_date` and `executeNum`; null until it has the task.
Value progressOf(Database& db, const BabyTask& task) {
    // `plan_task_id` is part of the key, so homework that a course sets twice has separate
    // progress each time.
    return db.row(R"(
        SELECT id AS baby_task_id, state, accept_date,
               (SELECT COUNT(*) FROM diaries WHERE baby_task_id = baby_tasks.id) AS executeNum
        FROM baby_tasks WHERE baby_id = ? AND task_id = ? AND plan_task_id = ?)",
                  {task.babyId, task.taskId, task.planTaskId});
}

// Sorts by `sid`, so that the first execution leads whatever order `findDiaries` answers in.
List executionsInOrder(Database& db, int babyTaskId) {
    List diaries = findDiaries(db, "baby_task_id = ?", {babyTaskId});
    std::ranges::sort(diaries, {}, [](const Value& diary) { return diary["sid"].toInt(); });
    return diaries;
}

// Counts over the diaries of all babies that took up the task. `parent_id = 0` leaves replies out,
// so a comment with three replies counts as one.
Value commentCount(Database& db, int taskId) {
    return db.value(R"(
        SELECT COUNT(*) FROM baby_tasks
        JOIN diaries ON baby_task_id = baby_tasks.id JOIN comments ON diary_id = diaries.id
        WHERE task_id = ? AND parent_id = 0)",
                    {taskId});
}

// Any other state, also the empty one of a task that the baby has not taken up yet, lets
// `recordExecution` go on.
bool isOver(const QString& state) {
    return state == task_state::kCompleted || state == task_state::kEndedEarly;
}

// With a cycle of 3, executions 1 and 2 leave the task running and the third completes it. An
// early end is looked at first, so it wins even on the last execution.
const char* stateAfter(const Execution& execution, int sid, int cycle) {
    if (execution.endsEarly) return task_state::kEndedEarly;
    return sid < cycle ? task_state::kRunning : task_state::kCompleted;
}

}  // namespace

// Standards and score labels are paired by position, so the order of `standards` decides the
// scores. Standards beyond the last label all get that label. `last()` is evaluated for every
// standard, so the dictionary needs at least one label.
int createTask(Database& db, const Record& columns, const QStringList& standards) {
    const int taskId = db.insert("tasks", columns);
    const QStringList scores = dictionaryLabels("分值编号");
    for (qsizetype rank = 0; rank < standards.size(); ++rank) {
        db.run("INSERT INTO task_standards (task_id, name, score) VALUES (?, ?, ?)",
               {taskId, standards[rank], scores.value(rank, scores.last())});
    }
    return taskId;
}

int standardId(Database& db, int taskId, const QString& score) {
    return db.value("SELECT id FROM task_standards WHERE task_id = ? AND score = ?", {taskId, score}).toInt();
}

// The table's UNIQUE constraint allows one row per baby, task and `planTaskId`; look for an
// existing row first, as `recordExecution` does.
int assignTask(Database& db, const BabyTask& task, const char* state, const QDateTime& when) {
    return db.insert("baby_tasks", {{"baby_id", task.babyId},
                                    {"task_id", task.taskId},
                                    {"plan_task_id", task.planTaskId},
                                    {"state", state},
                                    {"accept_date", when}});
}

Value taskRecord(Database& db, const BabyTask& task) {
    Value record = requireFound(db.find("tasks", task.taskId), "任务不存在");
    // The record gets merged with diaries and homework rows, whose `id` is their own.
    record.remove("id");
    // These are the values for a baby without the task. The merge of `progressOf` has to come
    // after them, as it replaces `baby_task_id`, `state` and `executeNum` once there is a row.
    merge(record, Record{{"task_id", task.taskId},
                         {"sequence", task.taskId},
                         {"plan_task_id", task.planTaskId},
                         {"baby_task_id", 0},
                         {"state", task_state::kNotExecuted},
                         {"executeNum", 0},
                         {"joinNum", joinCount(db, task.taskId)},
                         {"totalCommentNum", commentCount(db, task.taskId)}});
    merge(record, progressOf(db, task));
    record.set("pgbzs", db.rows("SELECT id AS kuid, name FROM task_standards WHERE task_id = ? ORDER BY id",
                                {task.taskId}));
    record.set("diarys", executionsInOrder(db, record["baby_task_id"].toInt()));
    return record;
}

int joinCount(Database& db, int taskId) {
    return db
        .value(R"(
            SELECT COUNT(DISTINCT diaries.baby_id) FROM baby_tasks JOIN diaries ON baby_task_id = baby_tasks.id
            WHERE task_id = ?)",
               {taskId})
        .toInt();
}

std::optional<Reward> recordExecution(Database& db, const BabyTask& task, const Execution& execution,
                                      const QDateTime& when) {
    const Value terms = db.row(R"(
        SELECT type, growthValue, coin, cycle_daysnum, name AS resultName, score
        FROM tasks JOIN task_standards ON task_id = tasks.id WHERE tasks.id = ? AND task_standards.id = ?)",
                               {task.taskId, execution.standardId});
    const Value progress = progressOf(db, task);
    // `terms` is null when the task does not exist or the standard belongs to another task, as the
    // join needs both to match. Leaving here, before the first write, means that a rejected
    // execution changes nothing.
    if (terms.isNull() || isOver(progress["state"].toString())) return std::nullopt;

    const int sid = progress["executeNum"].toInt() + 1;
    const char* state = stateAfter(execution, sid, terms["cycle_daysnum"].toInt());
    const int babyTaskId =
        progress.isNull() ? assignTask(db, task, state, when) : progress["baby_task_id"].toInt();
    // Moves an existing row on to its new state; a row that was assigned just above already has
    // it.
    db.update("baby_tasks", babyTaskId, {{"state", state}});

    const Record diary{
        {"baby_id", task.babyId}, {"baby_task_id", babyTaskId}, {"sid", sid}, {"dateline", when}};
    merge(diary, pick(terms, {"type", "resultName", "score"}));
    merge(diary, execution.diary);

    // An early end earns half the growth in whole numbers, so 15 becomes 7. The coins in the
    // reward are not halved.
    const int growthValue = terms["growthValue"].toInt() / (execution.endsEarly ? 2 : 1);
    awardGrowth(db, task.babyId, growthValue, when);
    // A task that was over already has returned above, so each `baby_tasks` row is counted here at
    // most once.
    if (isOver(state)) countFinishedTask(db, task.babyId);
    return Reward{db.insert("diaries", diary), growthValue, terms["coin"].toInt()};
}

}  // namespace standin

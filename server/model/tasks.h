#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

#include "server/store/database.h"

// Growth tasks and homework. A task is defined once; a baby that takes it up gets a row of `baby_tasks`, and
// each of its executions is a diary.
namespace standin {

inline constexpr const char* kTaskTables = R"(
    CREATE TABLE IF NOT EXISTS tasks (
        id INTEGER PRIMARY KEY, type INTEGER NOT NULL, taskName TEXT NOT NULL, icon INTEGER NOT NULL DEFAULT 0,
        lastType TEXT NOT NULL, ability TEXT NOT NULL, intelligence TEXT NOT NULL DEFAULT '',
        train_stageName TEXT NOT NULL DEFAULT '', age INTEGER NOT NULL, myevalu_method AMF,
        growthValue INTEGER NOT NULL, coin INTEGER NOT NULL DEFAULT 0, cycle_daysnum INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS task_standards (
        id INTEGER PRIMARY KEY, task_id INTEGER NOT NULL, name TEXT NOT NULL, score TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS baby_tasks (
        id INTEGER PRIMARY KEY, baby_id INTEGER NOT NULL, task_id INTEGER NOT NULL,
        plan_task_id INTEGER NOT NULL, state TEXT NOT NULL, accept_date DATETIME NOT NULL,
        UNIQUE (task_id, baby_id, plan_task_id));
)";

/// Also the type of the diaries that its executions leave.
enum TaskType { kGrowthTask = 1, kHomework = 3 };

namespace task_state {
inline constexpr const char* kNotOpened = "未开启";
inline constexpr const char* kNotExecuted = "未执行";
inline constexpr const char* kRunning = "进行中";
inline constexpr const char* kEndedEarly = "提前完成";
inline constexpr const char* kCompleted = "成功";
inline constexpr const char* kFailed = "失败";
}  // namespace task_state

/// One task in the hands of one baby.
struct BabyTask {
    int babyId = 0;
    int taskId = 0;
    /// Tells apart the times that a course sets the same homework; 0 for a growth task.
    int planTaskId = 0;
};

/// What a parent reports of one execution.
struct Execution {
    /// The columns of `diaries` that the parent fills: text, photos, the four traits and `isPublic`.
    Record diary;
    int standardId = 0;
    bool endsEarly = false;
};

/// What an execution left and earned.
struct Reward {
    int diaryId = 0;
    int growthValue = 0;
    int coin = 0;
};

/// Defines a task from columns of `tasks` and its standards, best first, which score "A", "B" and so on.
/// Answers its id.
int createTask(Database& db, const Record& columns, const QStringList& standards);
/// The id of the task's standard that earns this score.
int standardId(Database& db, int taskId, const QString& score);

/// Hands the task to the baby and answers the `baby_task_id`. The first execution does so if nothing has yet.
int assignTask(Database& db, const BabyTask& task, const char* state, const QDateTime& when);

/// The task as the baby sees it, with its standards, its counts, its `state` and its `diarys`.
Value taskRecord(Database& db, const BabyTask& task);
/// How many babies have executed the task.
int joinCount(Database& db, int taskId);

/// Records the baby's next execution and awards it. Gives nothing when the task has been brought to an end or
/// the standard is not one of its own.
std::optional<Reward> recordExecution(Database& db, const BabyTask& task, const Execution& execution,
                                      const QDateTime& when);

}  // namespace standin

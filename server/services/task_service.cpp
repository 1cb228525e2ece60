#include <limits>

#include "server/model/accounts.h"
#include "server/model/diaries.h"
#include "server/model/limits.h"
#include "server/model/paging.h"
#include "server/model/tasks.h"
#include "server/services/services.h"

namespace standin {
namespace {

constexpr int kTasksPerPage = 10;
/// An age bound that is not set.
constexpr int kAnyAge = -1;

List taskRecords(Database& db, int babyId, const List& taskIds) {
    Array tasks;
    for (const Value& taskId : taskIds) tasks.append(taskRecord(db, {babyId, taskId.toInt()}));
    return List(tasks);
}

/// A page of growth tasks by age. A task's `sequence` is its id, so (startAge, sequence) names the task that
/// the page follows, and a sequence of 0 stands before all of that age.
List queryMyTask(Call& call, int userId, int babyId, int monthAge, const QString& category,
                 const QString& state, int startAge, int endAge, int sequence, bool isDefaultQuery) {
    requireBabyOf(call, userId, babyId);
    const int youngest = startAge == kAnyAge && isDefaultQuery ? monthAge : startAge;
    const int oldest = endAge == kAnyAge ? std::numeric_limits<int>::max() : endAge;
    const List ids = call.db.column(R"(
        SELECT tasks.id FROM tasks LEFT JOIN baby_tasks ON task_id = tasks.id AND baby_id = ?
        WHERE type = ? AND ? IN ('', lastType) AND ? IN ('', COALESCE(state, ?))
          AND (age, tasks.id) > (?, ?) AND age <= ?
        ORDER BY age, tasks.id LIMIT ?)",
                                    {babyId, kGrowthTask, category, state, task_state::kNotExecuted, youngest,
                                     sequence, oldest, kTasksPerPage});
    return taskRecords(call.db, babyId, ids);
}

/// The running growth tasks, the one taken up last first.
List getBabyDoTasks(Call& call, int babyId, const QString& endDate, int count) {
    requireOwnBaby(call, babyId);
    const List ids =
        call.db.column(R"(
        SELECT task_id FROM baby_tasks JOIN tasks ON tasks.id = task_id
        WHERE baby_id = ? AND type = ? AND state = ? AND accept_date < ?
        ORDER BY accept_date DESC, baby_tasks.id DESC LIMIT ?)",
                       {babyId, kGrowthTask, task_state::kRunning, upperBound(endDate), pageSize(count)});
    return taskRecords(call.db, babyId, ids);
}

/// Refuses a plan task that belongs to another baby's class, whose class an execution would show.
void requireOwnPlanTask(Call& call, int babyId, int planTaskId) {
    require(planTaskId == 0 || call.db
                                   .value("SELECT 1 FROM plan_tasks JOIN plans ON plans.id = plan_id "
                                          "WHERE plan_tasks.id = ? AND baby_id = ?",
                                          {planTaskId, babyId})
                                   .toBool(),
            kNotYours);
}

/// Answers the new execution with what it earned, or null when it was not recorded. The type, the end of the
/// task and the baby's age are known here, so the app's word on them is not needed.
Value exeTask(Call& call, int sid, int taskId, int /*babyTaskId*/, int planTaskId, int babyId, int userId,
              int /*monthAge*/, const QString& content, const QString& files, int accompanyId,
              int initiativeId, int independId, int heartId, int standardId, int isPublic, int /*type*/,
              const QString& /*endDate*/, int advanced) {
    requireBabyOf(call, userId, babyId);
    requireOwnPlanTask(call, babyId, planTaskId);
    requireLength(content, kLongestStory, "记录内容过长！");
    requireLength(files, kLongestFileList, "图片过多！");
    const BabyTask task{babyId, taskId, planTaskId};
    // A call that is sent twice must not count twice.
    if (sid != taskRecord(call.db, task)["executeNum"].toInt() + 1) return nullptr;

    const Record diary{{"content", content},          {"files", files},
                       {"accompany_id", accompanyId}, {"initiative_id", initiativeId},
                       {"independ_id", independId},   {"heart_id", heartId},
                       {"isPublic", isPublic != 0}};
    const auto reward = recordExecution(call.db, task, {diary, standardId, advanced != 0}, call.now);
    if (!reward) return nullptr;
    countAdd(call);

    Value execution = diaryRecord(call.db, reward->diaryId);
    execution.set("growthValue", reward->growthValue);
    execution.set("coin", reward->coin);
    return execution;
}

/// The number of babies who joined, then the latest executions that are public or the baby's own.
List getPartnerDiarys(Call& call, int babyId, int taskId, const QDateTime& endDate, int count) {
    requireOwnBaby(call, babyId);
    const Array reply{Record{{"joinNum", joinCount(call.db, taskId)}}};
    for (const Value& diary :
         findDiaries(call.db, "task_id = ? AND (isPublic OR diaries.baby_id = ?) AND dateline < ?",
                     {taskId, babyId, afterSecond(endDate)}, pageSize(count))) {
        reply.append(diary);
    }
    return List(reply);
}

/// The call does not say who is asking, so it answers public executions only.
List getBabyDiarysBySid(Call& call, int sid, int taskId, const QDateTime& endDate, int count) {
    return findDiaries(call.db, "task_id = ? AND sid = ? AND isPublic AND dateline < ?",
                       {taskId, sid, afterSecond(endDate)}, pageSize(count));
}

/// The categories of the growth tasks.
List getLastTwoTypes(Call& call) {
    return call.db.column("SELECT DISTINCT lastType FROM tasks WHERE type = ? ORDER BY id", {kGrowthTask});
}

}  // namespace

void addTaskService(Dispatcher& dispatcher) {
    dispatcher.addTables(kTaskTables);
    dispatcher.addMethods("kelo.yumo.task.TaskService", {
                                                            {"queryMyTask", queryMyTask},
                                                            {"getBabyDoTasks", getBabyDoTasks},
                                                            {"exeTask", exeTask},
                                                            {"getPartnerDiarys", getPartnerDiarys},
                                                            {"getBabyDiarysBySid", getBabyDiarysBySid},
                                                            {"getLastTwoTypes", getLastTwoTypes},
                                                        });
    dispatcher.allowBeforeLogin("kelo.yumo.task.TaskService", {"getLastTwoTypes"});
}

}  // namespace standin

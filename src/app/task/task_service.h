#pragma once

#include "app/app_types.h"
#include "framework/io/amf3/result_handler.h"

namespace yumo::task {

/// The remote calls about growth tasks, for the current user and baby.
///
/// A `TaskRecord` is one task as the current baby sees it; a `TaskDiaryRecord` one recorded execution of it.
/// Both are shared records that the screens change in place.
class TaskService {
public:
    static constexpr const char* kClassPath = "kelo.yumo.task.TaskService";
    /// The page size of the lists that the client sets.
    static constexpr int kPageSize = 10;

    /// What one execution sends; the service adds the baby, the user and the month age.
    struct Execution {
        int sid = 1;
        int taskId = 0;
        int babyTaskId = 0;
        int planTaskId = 0;
        QString content;
        QString files;
        int accompanyId = 0;
        int initiativeId = 0;
        int independId = 0;
        int heartId = 0;
        int taskStandardId = 0;
        int isPublic = 0;
        int type = 1;
        /// "yyyy-MM-dd HH:mm:ss" when this execution ends the task, else empty.
        QString endDate;
        int advanced = 0;
    };

    /// Tasks by category, state and age, sorted by `age` and then `sequence`. A `sequence` above 0 asks for
    /// the tasks after (`startAge`, `sequence`).
    static void queryMyTask(const QString& lastType, const QString& state, int startAge, int endAge,
                            int sequence, bool defaultQuery, const ResultHandler& result,
                            const Function& ioError = {});
    /// Answers the new `TaskDiaryRecord`, or null when nothing was recorded.
    static void exeTask(const Execution& execution, const ResultHandler& result);
    /// The baby's running tasks; an empty end date asks for the first page, a task's `accept_date` for the
    /// page after it.
    static void getBabyDoTasks(const Value& endDate, const ResultHandler& result);
    /// {joinNum}, then the latest executions of all babies.
    static void getPartnerDiarys(int taskId, const ResultHandler& result);
    /// All babies' executions number `sid` of the task, up to the end date or now.
    static void getBabyDiarysBySid(int sid, int taskId, const QString& endDate, const ResultHandler& result);
    static void getLastTwoTypes(const ResultHandler& result);
};

}  // namespace yumo::task

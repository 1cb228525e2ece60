/*
 * Sends the task calls through ESB under one class path and hands each reply to the caller's
 * handler. The user, baby and month age are read from UserService at the moment of the call.
 * Parameters travel as a plain list without names, so their order is part of the contract with the
 * server.
 */
#include "app/task/task_service.h"

#include "app/user/user_service.h"
#include "framework/esb/esb.h"
#include "framework/tools/date_util.h"
#include "platform/device/host.h"

namespace yumo::task {
namespace {

using user::UserService;

/// The end date that stands for the present: the device clock.
QString now() {
    return DateUtil::formatDate(platform::now());
}

/// A date as the server sent it: a text stays as it came, a date becomes "yyyy-MM-dd HH:mm:ss".
Value pagingKey(const Value& date) {
    // Null becomes the empty text, which asks for the first page.
    if (date.isNull()) return QString();
    if (date.isDate()) return date.toDate().toString("yyyy-MM-dd HH:mm:ss");
    return date.toString();
}

}  // namespace

void TaskService::queryMyTask(const QString& lastType, const QString& state, int startAge, int endAge,
                              int sequence, bool defaultQuery, const ResultHandler& result,
                              const Function& ioError) {
    // The handler is captured by value because the reply can come after this function has
    // returned. The sort runs on a temporary list while `tasks` is handed on, so it relies on both
    // sharing their elements. An empty reply skips the sort but still reaches the caller.
    const auto sortAndHandOn = [result](const Value& tasks) {
        if (tasks.size() > 0) ArrayList(tasks).sortOn({"age", "sequence"}, false);
        result(tasks);
    };
    ESB::send3(
        0, kClassPath, "queryMyTask",
        {UserService::currentUserId(), UserService::currentBabyId(), UserService::currentBabyMonthAge(),
         lastType, state, startAge, endAge, sequence, defaultQuery},
        result.wrappedIn(sortAndHandOn), {}, ioError);
}

void TaskService::exeTask(const Execution& run, const ResultHandler& result) {
    // The baby comes before the user here, while queryMyTask() sends the user first.
    ESB::send4(kClassPath, "exeTask",
               {run.sid, run.taskId, run.babyTaskId, run.planTaskId, UserService::currentBabyId(),
                UserService::currentUserId(), UserService::currentBabyMonthAge(), run.content, run.files,
                run.accompanyId, run.initiativeId, run.independId, run.heartId, run.taskStandardId,
                run.isPublic, run.type, run.endDate, run.advanced},
               result);
}

void TaskService::getBabyDoTasks(const Value& endDate, const ResultHandler& result) {
    ESB::send4(kClassPath, "getBabyDoTasks", {UserService::currentBabyId(), pagingKey(endDate), kPageSize},
               result);
}

// The end date is always the present, so this asks for the newest page only.
void TaskService::getPartnerDiarys(int taskId, const ResultHandler& result) {
    ESB::send4(kClassPath, "getPartnerDiarys", {UserService::currentBabyId(), taskId, now(), kPageSize},
               result);
}

void TaskService::getBabyDiarysBySid(int sid, int taskId, const QString& endDate,
                                     const ResultHandler& result) {
    // An empty end date starts from the present; a caller that pages on passes its own.
    ESB::send4(kClassPath, "getBabyDiarysBySid",
               {sid, taskId, endDate.isEmpty() ? now() : endDate, kPageSize}, result);
}

void TaskService::getLastTwoTypes(const ResultHandler& result) {
    ESB::send4(kClassPath, "getLastTwoTypes", {}, result);
}

}  // namespace yumo::task

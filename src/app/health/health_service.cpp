/*
 * Turns three health requests into remote calls on the server's health class. Each call reads the
 * current user, the current baby and that baby's birthday at the moment it is made, so a change of
 * baby takes effect with the next call. Nothing is kept here between calls, and the answer goes to
 * the handler that the caller passed.
 */
#include "app/health/health_service.h"

#include "app/form_rows.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/esb/esb.h"
#include "framework/system/kelo_system.h"
#include "framework/tools/date_util.h"

namespace yumo::health {
namespace {

using user::UserService;

QString birthday() {
    return DateUtil::formatDate(Tool::dateOf(UserService::currentBaby()["birthday"]), forms::kServerDate);
}

QString checkDateToSend(const QString& checkDate) {
    if (checkDate.isEmpty()) return KeloSystem::getServerDateTime();
    return forms::fromPickerDate(checkDate, DateUtil::kDefaultFormat);
}

}  // namespace

void HealthService::addHeightWeightRecord(int type, const QString& value, const QString& checkDate,
                                          const ResultHandler& complete) {
    // The arguments travel by position, without names, so their order is part of the contract with
    // the remote method.
    ESB::send(0, kClassPath, "addHeightWeightRecord",
              {UserService::currentUserId(), UserService::currentBabyId(), type, value,
               checkDateToSend(checkDate), birthday()},
              complete);
}

void HealthService::getHeightWeightRecords(int type, const ResultHandler& complete) {
    ESB::send(0, kClassPath, "getHeightWeightRecords",
              {UserService::currentUserId(), UserService::currentBabyId(), type, birthday()}, complete);
}

// Unlike the other two calls, this one also passes on a handler for I/O errors.
void HealthService::getLastHealthRecord(int type, const ResultHandler& complete,
                                        const Function& ioErrorHander) {
    ESB::send3(0, kClassPath, "getLastHealthRecord",
               {UserService::currentUserId(), UserService::currentBabyId(), type, birthday()}, complete, {},
               ioErrorHander);
}

}  // namespace yumo::health

/*
 * Sends the calls about illness cases to the server, filling in the current baby's id and, for a
 * new entry, the current user's, so that callers need not pass them. It keeps no state; replies go
 * to the caller's handler.
 */
#include "app/health/illcase/ill_case_service.h"

#include "app/user/user_service.h"
#include "framework/esb/esb.h"
#include "framework/tools/date_util.h"

namespace yumo::health {
namespace {

using user::UserService;

/// A picker's "yyyy年MM月dd日" has its year, month and day where the pattern has them, and so is read as
/// that day's midnight.
QString illTimeToSend(const QString& illTime) {
    // An empty text skips the date conversion and goes out empty. The picker text 2030年04月05日 goes
    // out as 2030-04-05 00:00:00.
    if (illTime.isEmpty()) return illTime;
    return DateUtil::formatDate(DateUtil::unformatDate(illTime, DateUtil::kDefaultFormat));
}

}  // namespace

void IllCaseService::queryIllCase(const ResultHandler& resultHander, const Function& ioErrorHander) {
    ESB::send3(0, kClassPath, "queryIllCase", {UserService::currentBabyId()}, resultHander, {},
               ioErrorHander);
}

void IllCaseService::addIllCases(int parentId, const QString& title, const QString& illTime,
                                 const QString& files, const QString& endTime, const ArrayList& pills,
                                 const ResultHandler& resultHander) {
    // The arguments go by position, and not in the order of this method's parameters: the two ids
    // stand before the cure date.
    ESB::send(0, kClassPath, "addCases",
              {parentId, title, illTimeToSend(illTime), files, UserService::currentBabyId(),
               UserService::currentUserId(), endTime, pills},
              resultHander);
}

void IllCaseService::updateCureTime(const QString& time, const Value& id, const ResultHandler& resultHander) {
    // The time goes out just as given, without the conversion that illTime gets in addIllCases.
    ESB::send(0, kClassPath, "updateCureTime", {time, id, UserService::currentBabyId()}, resultHander);
}

}  // namespace yumo::health

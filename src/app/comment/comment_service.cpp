/*
 * Forwards the comment queries and the saving of a comment to one remote class through the ESB,
 * each with its arguments in a fixed order.
 */
#include "app/comment/comment_service.h"

#include "app/user/user_service.h"
#include "framework/esb/esb.h"
#include "framework/system/kelo_system.h"

namespace yumo::comment {

using user::UserService;

void CommentService::getComments(int diaryid, const ResultHandler& result) {
    ESB::send4(kClassPath, "getComments", {diaryid}, result);
}

void CommentService::getComments2(const Value& diaryids, const QString& endDate,
                                  const ResultHandler& result) {
    // The remote name is the same as in getComments; only the arguments differ. Null ids go out as
    // an empty list, an empty date as the server's present time.
    ESB::send4(kClassPath, "getComments",
               {diaryids.isNull() ? Value(ArrayList()) : diaryids,
                endDate.isEmpty() ? KeloSystem::getServerDateTime() : endDate},
               result);
}

void CommentService::saveComments(int diaryid, int parent_id, const QString& content,
                                  const ResultHandler& result) {
    ESB::send4(kClassPath, "saveComments",
               {diaryid, UserService::currentUserId(), UserService::currentBabyId(),
                UserService::currentBabyMonthAge(), parent_id, content},
               result);
}

}  // namespace yumo::comment

#include <set>

#include "server/model/accounts.h"
#include "server/model/comments.h"
#include "server/model/limits.h"
#include "server/model/paging.h"
#include "server/services/services.h"

namespace standin {
namespace {

/// A user may comment so often in a minute.
constexpr int kMostCommentsPerMinute = 30;
constexpr int kSecondsPerMinute = 60;

List getCommentsOfOne(Call& call, int diaryId) {
    requireReadableDiary(call, diaryId);
    return commentThreads(call.db, {diaryId}, upperBound({}));
}

/// The threads of all these diaries that were begun by the end date, newest first.
List getCommentsOfMany(Call& call, const Array& diaryIds, const QDateTime& endDate) {
    require(diaryIds.size() <= kMostIds);
    std::set<int> distinct;
    for (const Value& diaryId : diaryIds) distinct.insert(checked<int>(diaryId));
    for (const int diaryId : distinct) requireReadableDiary(call, diaryId);
    return commentThreads(call.db, distinct, afterSecond(endDate));
}

/// A private diary takes comments from its own family only, and a reply stays with its parent's diary.
bool isAllowed(Database& db, const NewComment& comment) {
    const Value diary = db.find("diaries", comment.diaryId);
    if (!diary["isPublic"].toBool() && !isRelated(db, comment.userId, diary["baby_id"].toInt())) return false;
    return comment.parentId == 0 ||
           db.find("comments", comment.parentId)["diary_id"].toInt() == comment.diaryId;
}

bool isFlooding(Call& call, int userId) {
    return call.db
               .value("SELECT COUNT(*) FROM comments WHERE user_id = ? AND dateline > ?",
                      {userId, call.now.addSecs(-kSecondsPerMinute)})
               .toInt() >= kMostCommentsPerMinute;
}

/// Answers the saved comment, or null.
Value saveComments(Call& call, int diaryId, int userId, int babyId, int /*monthAge*/, int parentId,
                   const QString& content) {
    requireBabyOf(call, userId, babyId);
    requireLength(content, kLongestNote, "评论内容过长！");
    require(!isFlooding(call, userId), "评论过于频繁，请稍后再试！");
    const NewComment comment{diaryId, parentId, userId, babyId, content};
    if (content.isEmpty() || !isAllowed(call.db, comment)) return nullptr;
    countAdd(call);
    return commentRecord(call.db, addComment(call.db, comment, call.now));
}

}  // namespace

void addCommentService(Dispatcher& dispatcher) {
    dispatcher.addTables(kCommentTables);
    dispatcher.addLaterTables(kCommentIndexes);
    dispatcher.addMethods("kelo.yumo.comment.CommentService", {
                                                                  {"getComments", getCommentsOfOne},
                                                                  {"getComments", getCommentsOfMany},
                                                                  {"saveComments", saveComments},
                                                              });
}

}  // namespace standin

#pragma once

#include <QDateTime>
#include <QString>
#include <set>

#include "server/store/database.h"

// Comments on diaries, and the replies to them, nested to any depth.
namespace standin {

inline constexpr const char* kCommentTables = R"(
    CREATE TABLE IF NOT EXISTS comments (
        id INTEGER PRIMARY KEY, diary_id INTEGER NOT NULL, parent_id INTEGER NOT NULL,
        user_id INTEGER NOT NULL, baby_id INTEGER NOT NULL, content TEXT NOT NULL, dateline DATETIME NOT NULL);
    CREATE INDEX IF NOT EXISTS comments_by_diary ON comments (diary_id);
)";

/// As they came, before the records counted their changes (`Dispatcher::addLaterTables`).
inline constexpr const char* kCommentIndexes = R"(
    CREATE INDEX IF NOT EXISTS comments_by_parent ON comments (parent_id);
    -- Counts a diary's threads without reading them.
    CREATE INDEX IF NOT EXISTS comments_by_thread ON comments (diary_id, parent_id);
)";

/// What one list of threads holds at most: so many threads, and so many comments with the replies, the
/// newest threads and the earliest replies first. No diary of a family comes near; a flood of comments gets
/// no longer lists.
inline constexpr int kMostThreads = 100;
inline constexpr int kMostComments = 500;

struct NewComment {
    int diaryId = 0;
    /// The comment replied to; 0 for none.
    int parentId = 0;
    /// A user comments in the name of a baby.
    int userId = 0;
    int babyId = 0;
    QString content;
};

/// Answers the new comment's id.
int addComment(Database& db, const NewComment& comment, const QDateTime& when);

/// The top-level comments of these diaries that were written before `end`, newest first, each with its
/// replies as `children`, oldest first.
List commentThreads(Database& db, const std::set<int>& diaryIds, const QDateTime& end);
/// One comment as a thread holds it, without its replies.
Value commentRecord(Database& db, int commentId);

}  // namespace standin

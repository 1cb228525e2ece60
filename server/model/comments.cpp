/*
 * Stores comments and reads them back with their author's name, portrait and the age of the baby
 * they were written for. Both readers go through findComments, which returns flat records with
 * empty children; commentThreads nests these into trees, and commentRecord returns a single one.
 * The nesting relies on values sharing their record, so a reply appended to a parent shows
 * wherever that parent is held.
 */
#include "server/model/comments.h"

#include <algorithm>
#include <map>

#include "server/model/dates.h"
#include "server/model/dictionaries.h"

namespace standin {
namespace {

/// The name in the profile or, until there is one, such as "豆豆的妈妈".
QString displayName(const Value& row) {
    if (!row["name"].isBlank()) return row["name"].toString();
    return row["bname"].toString() + "的" + dictionaryLabel("关系", row["relation_id"].toInt());
}

/// Oldest first, so that a comment comes before its replies. The statement may begin with a WITH clause.
Array findComments(Database& db, const QString& with, const QString& condition,
                   const Parameters& parameters) {
    // The condition becomes part of the SQL text, so values belong in the parameters, those of the
    // WITH clause first. The inner joins drop a comment whose author no longer has a relation to
    // the baby; the left join keeps authors without a profile.
    const QString sql = with + QString(R"(
        SELECT comments.*, comments.baby_id AS commenter, name, user_infos.portrait, bname, birthday, relation_id
        FROM comments
        JOIN relations USING (user_id, baby_id)
        JOIN babies ON babies.id = comments.baby_id
        LEFT JOIN user_infos USING (user_id)
        WHERE %1 ORDER BY comments.id)")
                                   .arg(condition);
    Array comments;
    for (const Value& row : db.rows(sql, parameters)) {
        const Record comment = pick(row, {"id", "diary_id", "parent_id", "commenter", "dateline", "content"});
        comment.set("name", displayName(row));
        comment.set("portrait", row["portrait"].toString());
        // The age is the one on the day of the comment, so it does not change as the baby grows.
        comment.set("baby_age", monthAge(row["birthday"].toDate(), row["dateline"].toDate()));
        // Each comment gets a list of its own, which commentThreads fills in place.
        comment.set("children", List());
        comments.append(comment);
    }
    return comments;
}

void nameParent(const Value& reply, const Value& parent) {
    reply.set("parent_commenter", parent["commenter"]);
    reply.set("parent_commentername", parent["name"]);
}

}  // namespace

// A parentId of 0 starts a thread; any other value makes the comment a reply to that comment.
int addComment(Database& db, const NewComment& comment, const QDateTime& when) {
    return db.insert("comments", {{"diary_id", comment.diaryId},
                                  {"parent_id", comment.parentId},
                                  {"user_id", comment.userId},
                                  {"baby_id", comment.babyId},
                                  {"content", comment.content},
                                  {"dateline", when}});
}

// The end is exclusive and bounds only the comments that start threads: a later reply to one of
// them is still included. kMostThreads limits the starting comments, kMostComments these and their
// replies together.
List commentThreads(Database& db, const std::set<int>& diaryIds, const QDateTime& end) {
    // The newest threads come first in the queue of the recursion, and their replies after them.
    const QString with = QString(R"(
        WITH RECURSIVE shown(id) AS (
            SELECT id FROM (
                SELECT id FROM comments WHERE diary_id IN (%1) AND parent_id = 0 AND dateline < ?
                ORDER BY dateline DESC, id DESC LIMIT ?)
            UNION ALL
            SELECT comments.id FROM comments JOIN shown ON comments.parent_id = shown.id
            LIMIT ?))")
                             .arg(placeholders(static_cast<int>(diaryIds.size())));
    // The order follows the question marks in the statement: the diary ids, the end, then the two
    // limits.
    Parameters parameters(diaryIds.begin(), diaryIds.end());
    parameters.insert(parameters.end(), {end, kMostThreads, kMostComments});
    const Array threads;
    std::map<int, Value> byId;
    for (const Value& comment : findComments(db, with, "comments.id IN shown", parameters)) {
        // Parents have been read before their replies, so one lookup is enough. If comment 2
        // answers 1 and comment 3 answers 2, then 3 goes into the children of 2, and only 1
        // becomes a thread. A reply whose parent was not among the rows read stands as a thread of
        // its own.
        if (const auto parent = byId.find(comment["parent_id"].toInt()); parent != byId.end()) {
            nameParent(comment, parent->second);
            parent->second["children"].toArray().append(comment);
        } else {
            threads.append(comment);
        }
        byId.emplace(comment["id"].toInt(), comment);
    }
    // The rows came by ascending id, so the threads are put newest first here, the higher id
    // leading on equal times. Replies inside a thread stay oldest first.
    std::ranges::sort(threads, [](const Value& a, const Value& b) {
        return std::pair(a["dateline"].toDate(), a["id"].toInt()) >
               std::pair(b["dateline"].toDate(), b["id"].toInt());
    });
    return List(threads);
}

// Expects the id of a stored comment, as it takes the first row found. The children stay empty
// here, even if there are replies.
Value commentRecord(Database& db, int commentId) {
    Value comment = findComments(db, {}, "comments.id = ?", {commentId})[0];
    const int parentId = comment["parent_id"].toInt();
    // The parent is read by a second query, only to give the reply its commenter and name.
    if (parentId != 0) nameParent(comment, findComments(db, {}, "comments.id = ?", {parentId})[0]);
    return comment;
}

}  // namespace standin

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

/// Oldest first, so that a comment comes before its replies.
Array findComments(Database& db, const QString& condition, int id) {
    const QString sql = QString(R"(
        SELECT comments.*, comments.baby_id AS commenter, name, user_infos.portrait, bname, birthday, relation_id
        FROM comments
        JOIN relations USING (user_id, baby_id)
        JOIN babies ON babies.id = comments.baby_id
        LEFT JOIN user_infos USING (user_id)
        WHERE %1 ORDER BY comments.id)")
                            .arg(condition);
    Array comments;
    for (const Value& row : db.rows(sql, {id})) {
        const Record comment = pick(row, {"id", "diary_id", "parent_id", "commenter", "dateline", "content"});
        comment.set("name", displayName(row));
        comment.set("portrait", row["portrait"].toString());
        comment.set("baby_age", monthAge(row["birthday"].toDate(), row["dateline"].toDate()));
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

int addComment(Database& db, const NewComment& comment, const QDateTime& when) {
    return db.insert("comments", {{"diary_id", comment.diaryId},
                                  {"parent_id", comment.parentId},
                                  {"user_id", comment.userId},
                                  {"baby_id", comment.babyId},
                                  {"content", comment.content},
                                  {"dateline", when}});
}

List commentThreads(Database& db, int diaryId) {
    const Array threads;
    std::map<int, Value> byId;
    for (const Value& comment : findComments(db, "diary_id = ?", diaryId)) {
        if (const auto parent = byId.find(comment["parent_id"].toInt()); parent != byId.end()) {
            nameParent(comment, parent->second);
            parent->second["children"].toArray().append(comment);
        } else {
            threads.append(comment);
        }
        byId.emplace(comment["id"].toInt(), comment);
    }
    std::ranges::reverse(threads);
    return List(threads);
}

Value commentRecord(Database& db, int commentId) {
    Value comment = findComments(db, "comments.id = ?", commentId)[0];
    const int parentId = comment["parent_id"].toInt();
    if (parentId != 0) nameParent(comment, findComments(db, "comments.id = ?", parentId)[0]);
    return comment;
}

}  // namespace standin

/*
 * Stores users, babies and the relations between them, and holds the checks that guard a family's
 * data during a remote call. The relations table decides who may see a baby: createBaby writes the
 * row, isRelated looks for it, and the checks on babies and private diaries build on that answer.
 */
#include "server/model/accounts.h"

#include "server/model/growth.h"
#include "server/rpc/call.h"

namespace standin {

int createUser(Database& db, const QString& phone, const QString& verifier) {
    return db.insert("users", {{"username", phone}, {"verifier", verifier}});
}

int createBaby(Database& db, int userId, const NewBaby& baby, const QDateTime& now) {
    const int babyId = db.insert("babies", {{"bname", baby.name},
                                            {"birthday", baby.birthday},
                                            {"sex", baby.sex},
                                            {"portrait", baby.portrait},
                                            {"regdate", now}});
    db.insert("relations", {{"user_id", userId}, {"baby_id", babyId}, {"relation_id", baby.relationId}});
    // The condition on NULL lets only the first baby through: a second one finds defaultbaby set
    // and leaves both defaults as they are.
    db.run("UPDATE users SET defaultbaby = ?, defaultrelation_id = ? WHERE id = ? AND defaultbaby IS NULL",
           {babyId, baby.relationId, userId});
    return babyId;
}

Value userByPhone(Database& db, const QString& phone) {
    return db.row("SELECT * FROM users WHERE username = ?", {phone});
}

Value userRecord(Database& db, int userId) {
    // The left join keeps a user who has no profile row yet, with null in the profile's columns.
    // Naming the columns keeps the verifier out of the result.
    Value user = db.row(R"(
        SELECT users.id, username, username AS phonenum, defaultbaby, defaultrelation_id,
               user_infos.id AS info_id, name, portrait, sex, address, area
        FROM users LEFT JOIN user_infos ON user_id = users.id WHERE users.id = ?)",
                        {userId});
    // The app goes by the presence of this key.
    if (user["info_id"].isNull()) user.remove("info_id");
    return user;
}

List babiesOf(Database& db, int userId, const QDateTime& now) {
    List babies = db.rows(
        "SELECT babies.*, relation_id FROM babies JOIN relations ON baby_id = id WHERE user_id = ? ORDER BY "
        "id",
        {userId});
    // The loop variable is const, yet merge writes into the record that the list holds, so the
    // counters show in what is returned.
    for (const Value& baby : babies) merge(baby, growthCounters(db, baby["id"].toInt(), now));
    return babies;
}

bool isRelated(Database& db, int userId, int babyId) {
    return db.value("SELECT 1 FROM relations WHERE user_id = ? AND baby_id = ?", {userId, babyId}).toBool();
}

void requireSelf(const Call& call, int userId) {
    require(userId == call.userId, kNotYours);
}

Value requireOwnBaby(Call& call, int babyId) {
    // A baby that does not exist and one of another family get the same message, so the answer
    // does not tell them apart.
    require(isRelated(call.db, call.userId, babyId), "宝贝不存在");
    return requireFound(call.db.find("babies", babyId), "宝贝不存在");
}

void requireReadableDiary(Call& call, int diaryId) {
    const Value diary = call.db.find("diaries", diaryId);
    // A missing diary passes, so its absence is left to the caller. The relation is looked up only
    // for a diary that exists and is not public.
    require(diary.isNull() || diary["isPublic"].toBool() ||
                isRelated(call.db, call.userId, diary["baby_id"].toInt()),
            kNotYours);
}

Value requireBabyOf(Call& call, int userId, int babyId) {
    requireSelf(call, userId);
    return requireOwnBaby(call, babyId);
}

}  // namespace standin

#pragma once

#include <QDateTime>
#include <QString>

#include "server/store/database.h"

// Users and their babies.
namespace standin {

struct Call;

inline constexpr const char* kAccountTables = R"(
    CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY, username TEXT NOT NULL UNIQUE, verifier TEXT,
        defaultbaby INTEGER, defaultrelation_id INTEGER);
    -- A user has none until the first change to the profile.
    CREATE TABLE IF NOT EXISTS user_infos (
        id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL UNIQUE,
        name TEXT, portrait TEXT, sex INTEGER, address TEXT, area TEXT);
    CREATE TABLE IF NOT EXISTS babies (
        id INTEGER PRIMARY KEY, bname TEXT NOT NULL, birthday DATETIME NOT NULL, sex INTEGER NOT NULL,
        portrait TEXT NOT NULL, regdate DATETIME NOT NULL,
        taskNums INTEGER NOT NULL DEFAULT 0, currentTaskNums INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS relations (
        user_id INTEGER NOT NULL, baby_id INTEGER NOT NULL, relation_id INTEGER NOT NULL,
        PRIMARY KEY (user_id, baby_id));
    CREATE TABLE IF NOT EXISTS growth_awards (
        baby_id INTEGER NOT NULL, value INTEGER NOT NULL, dateline DATETIME NOT NULL);
    CREATE INDEX IF NOT EXISTS growth_awards_by_baby ON growth_awards (baby_id, dateline);
)";

/// As they came, before the records counted their changes (`Dispatcher::addLaterTables`).
inline constexpr const char* kAccountIndexes = R"(
    -- For finding the babies of an age.
    CREATE INDEX IF NOT EXISTS babies_by_birthday ON babies (birthday);
)";

enum Sex { kBoy = 0, kGirl = 1 };

struct NewBaby {
    QString name;
    QDateTime birthday;
    int sex = kBoy;
    /// What the user who adds the baby is to it, in the dictionary "关系".
    int relationId = 0;
    QString portrait;
};

/// Answers the new user's id.
int createUser(Database& db, const QString& phone, const QString& verifier);
/// Answers the new baby's id. A user's first baby becomes the default one.
int createBaby(Database& db, int userId, const NewBaby& baby, const QDateTime& now);

/// The row of `users`, or null.
Value userByPhone(Database& db, const QString& phone);
/// The user as the app knows one: the account without its verifier, and the profile. Null when there is none.
Value userRecord(Database& db, int userId);
/// The user's babies in the order of adding, each with its `relation_id` and its growth counters.
List babiesOf(Database& db, int userId, const QDateTime& now);

bool isRelated(Database& db, int userId, int babyId);
/// Refuses the call unless it names the user who is logged in.
void requireSelf(const Call& call, int userId);
/// The row of `babies`; refuses the call unless the user who is logged in is related to the baby.
Value requireOwnBaby(Call& call, int babyId);
/// The same, refusing also when the call names another user than the one who is logged in.
Value requireBabyOf(Call& call, int userId, int babyId);
/// Refuses the call when the diary is another family's and not public.
void requireReadableDiary(Call& call, int diaryId);

}  // namespace standin

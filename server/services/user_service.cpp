/*
 * Answers the app's calls about accounts: logging in, registering, resetting a password, and
 * keeping users, their babies and their relations to them. Each handler runs inside the
 * transaction that `remoteCall` opens, so a refusal thrown by a check undoes what the handler
 * wrote in its current turn. Password hashing is the exception: it gives the turn away in the
 * middle, so `login` and `register_` look at the records again afterwards. Handlers do not make
 * sessions themselves; they leave `loggedInUser` or `passwordChangedUser` in the `Call`, and
 * `remoteCall` acts on it before the commit.
 */
#include <QRegularExpression>
#include <array>

#include "server/files/picture_store.h"
#include "server/model/accounts.h"
#include "server/model/dictionaries.h"
#include "server/model/growth.h"
#include "server/model/limits.h"
#include "server/model/passwords.h"
#include "server/model/sessions.h"
#include "server/model/sms_codes.h"
#include "server/services/services.h"

namespace standin {
namespace {

/// The ages, in months, at which the stages begin and the last one ends.
constexpr std::array kStageBounds{0, 3, 6, 9, 12, 18, 24, 36, 48, 60, 72};

// Refuses a number that is neither `kBoy` nor `kGirl`, for babies and users alike.
int checkedSex(const Value& value) {
    const int sex = checked<int>(value);
    require(sex == kBoy || sex == kGirl);
    return sex;
}

// The check for emptiness comes first, so that an empty name gets its own message.
QString checkedBabyName(const Value& value) {
    QString name = checked<QString>(value);
    require(!name.isEmpty(), "宝贝小名不能为空");
    requireLength(name, kLongestName, "宝贝小名过长！");
    return name;
}

QString checkedPortrait(const Value& value) {
    QString key = checked<QString>(value);
    requireLength(key, kLongestKey, "图片地址过长！");
    return key;
}

// Takes exactly 32 lower-case hex digits. The anchored pattern makes the whole text count: without
// it, 33 digits would pass because 32 of them match.
void requirePasswordHash(const QString& passwordHash) {
    require(QRegularExpression(QRegularExpression::anchoredPattern("[0-9a-f]{32}"))
                .match(passwordHash)
                .hasMatch());
}

/// Hashes between the turns of the other calls, which would wait for it otherwise.
QString verifierFor(Call& call, const QString& phone, const QString& passwordHash) {
    // `outsideTurn` commits what the call has written so far, and other calls may change the
    // records until it returns. A caller must have finished its checks before this, and must not
    // rely on what it read earlier.
    QString verifier;
    call.db.outsideTurn([&] { verifier = call.passwords.makeVerifier(phone, passwordHash); });
    return verifier;
}

/// Always whole, whatever version the app holds: they are small, and an app that has lost its copy recovers.
Record getDic(Call& /*call*/, const Value& /*heldVersion*/) {
    return {{"version", kDictionaryVersion}, {"data", dictionaries()}};
}

// Answers null for a failed login, and otherwise the user's record with the babies and the app
// version added. The level table and the dictionaries come along only when `needLvs` asks for
// them.
Value login(Call& call, const QString& username, const QString& digest, const Value& heldVersion,
            bool needLvs) {
    // Read before the hashing, and compared below with a second reading.
    const Value account = userByPhone(call.db, username);
    bool isRight = false;
    call.db.outsideTurn([&] { isRight = call.passwords.verify(account["verifier"].toString(), digest); });
    if (!isRight) return nullptr;
    // The session begins in this turn, so a reset of the password that came in meanwhile either ends it
    // afterwards or has changed the verifier already.
    if (userByPhone(call.db, username)["verifier"].toString() != account["verifier"].toString())
        return nullptr;

    const int userId = account["id"].toInt();
    Value user = userRecord(call.db, userId);
    user.set("babys", babiesOf(call.db, userId, call.now));
    user.set("appVersion",
             Record{{"android", call.appVersion.number}, {"android_update", call.appVersion.isCompulsory}});
    if (needLvs) {
        user.set("lvs", levelTable());
        user.set("dic", getDic(call, heldVersion));
    }
    // `remoteCall` starts the session for this user in the same transaction and sends its cookie
    // with the reply.
    call.loggedInUser = userId;
    return user;
}

/// Answers why the account was not made, or the empty text.
QString register_(Call& call, const QString& phone, const QString& passwordHash, const Value& babyName,
                  const QDateTime& birthday, const Value& sex, int relationId, const QString& portrait) {
    // Reads the records afresh each time it runs, so the same two conditions can be tested before
    // and after the hashing. The cookie ties the passed code to the client that is registering.
    const auto whyNot = [&]() -> QString {
        if (!userByPhone(call.db, phone).isNull()) return "该手机号已注册！";
        const QByteArray token = call.cookies.value(SmsCodes::kPassCookie);
        return call.smsCodes.hasPassedTest(call.db, phone, token, call.now) ? QString() : "请先验证手机号！";
    };
    if (QString reason = whyNot(); !reason.isEmpty()) return reason;
    // These checks throw, unlike `whyNot`, whose reasons are answered as text. They stand before
    // the hashing, so that bad input costs no hash.
    const NewBaby baby{checkedBabyName(babyName), birthday, checkedSex(sex), relationId,
                       checkedPortrait(portrait)};
    requirePasswordHash(passwordHash);
    const QString verifier = verifierFor(call, phone, passwordHash);
    // Another registration of the phone may have come in meanwhile.
    if (QString reason = whyNot(); !reason.isEmpty()) return reason;

    const int userId = createUser(call.db, phone, verifier);
    createBaby(call.db, userId, baby, call.now);
    // Or the uploads before a login would fill their shared allowance with the portraits of registrations.
    PictureStore::adopt(call.db, portrait, userId);
    // In the same transaction as the new user: if making the account fails, the passed test is not
    // used up either.
    call.smsCodes.useUp(call.db, phone);
    call.loggedInUser = userId;
    return {};
}

/// Answers why the password stays as it was, or the empty text.
QString resetPassword(Call& call, const QString& phone, const QString& code, const QString& passwordHash) {
    const Value account = userByPhone(call.db, phone);
    if (account.isNull()) return "该手机号尚未注册！";
    const QByteArray client = call.cookies.value(SmsCodes::kClientCookie);
    if (!call.smsCodes.test(call.db, phone, client, code, call.now)) return "验证码错误！";
    // Must come before the hashing. `verifierFor` commits, so a refusal after it could no longer
    // give the code back.
    requirePasswordHash(passwordHash);
    // Used up before `verifierFor` gives the turn away, so the commit there already holds it.
    // After the hashing, a second call could have passed the test with the same code in the
    // meantime.
    call.smsCodes.useUp(call.db, phone);
    call.db.update("users", account["id"].toInt(), {{"verifier", verifierFor(call, phone, passwordHash)}});
    // Tells `remoteCall` to end this user's other sessions in the transaction that stores the new
    // verifier.
    call.passwordChangedUser = account["id"].toInt();
    return {};
}

// Answers the baby as `babiesOf` lists it, or null when the user does not exist. The baby just
// made is taken to be the last of that list.
Value addBaby(Call& call, int userId, const Value& name, const QDateTime& birthday, const Value& sex,
              int relationId, const QString& portrait) {
    requireSelf(call, userId);
    if (call.db.find("users", userId).isNull()) return nullptr;
    const NewBaby baby{checkedBabyName(name), birthday, checkedSex(sex), relationId,
                       checkedPortrait(portrait)};
    // Counts the user's relations, so every baby the user is related to takes a place under
    // `kMostBabies`.
    require(!isFull(call.db, "relations WHERE user_id = ?", {userId}, kMostBabies), "宝贝数量已达上限！");
    countAdd(call);
    createBaby(call.db, userId, baby, call.now);
    return babiesOf(call.db, userId, call.now).source().items().back();
}

// The relation is kept twice: in `relations`, and in the user's row for the default baby. The
// first statement changes the copy only if this baby is the default one. The answer tells whether
// the user has a relation to the baby, and is true even if the value was the same before.
bool saveBabyRelation(Call& call, int userId, int babyId, int relationId) {
    requireSelf(call, userId);
    call.db.run("UPDATE users SET defaultrelation_id = ? WHERE id = ? AND defaultbaby = ?",
                {relationId, userId, babyId});
    return call.db.run("UPDATE relations SET relation_id = ? WHERE user_id = ? AND baby_id = ?",
                       {relationId, userId, babyId}) > 0;
}

/// Changes only what the record names.
bool saveBabyInfo(Call& call, const Record& changes) {
    const int userId = checked<int>(changes["uid"]);
    const int babyId = checked<int>(changes["id"]);
    requireSelf(call, userId);
    // A baby of someone else is answered with false before anything is written.
    if (!isRelated(call.db, userId, babyId)) return false;

    // Collects only the columns of `babies`. The relation is stored elsewhere and is saved on its
    // own below, so a record that names only `relation_id` leaves this empty, and `update` then
    // just answers whether the baby exists.
    Record columns;
    if (changes.has("bname")) columns.set("bname", checkedBabyName(changes["bname"]));
    if (changes.has("birthday")) columns.set("birthday", checked<QDateTime>(changes["birthday"]));
    if (changes.has("sex")) columns.set("sex", checkedSex(changes["sex"]));
    if (changes.has("portrait")) columns.set("portrait", checkedPortrait(changes["portrait"]));
    if (changes.has("relation_id"))
        saveBabyRelation(call, userId, babyId, checked<int>(changes["relation_id"]));
    return call.db.update("babies", babyId, columns);
}

// Copies the relation along with the baby, so that the two columns of the user's row stay in step.
// Without a relation to the baby nothing is changed and the answer is false.
bool setUserDefaultBaby(Call& call, int userId, int babyId) {
    requireSelf(call, userId);
    const Value relationId = call.db.value(
        "SELECT relation_id FROM relations WHERE user_id = ? AND baby_id = ?", {userId, babyId});
    return !relationId.isNull() &&
           call.db.update("users", userId, {{"defaultbaby", babyId}, {"defaultrelation_id", relationId}});
}

/// The first save makes the user's info record and answers its id with the property; later ones answer true.
Value saveUserInfoProperty(Call& call, int userId, const QString& property, const Value& value) {
    // The property becomes a column name, so only these five may pass. Otherwise a call could
    // write to other columns of the record, such as `user_id`.
    require(QStringList{"portrait", "name", "address", "area", "sex"}.contains(property), "不能保存该属性");
    const Value checkedValue = property == "sex" ? Value(checkedSex(value)) : Value(checked<QString>(value));
    requireLength(checkedValue.toString(), property == "portrait" ? kLongestKey : kLongestName, "内容过长！");
    requireSelf(call, userId);

    const Value user = userRecord(call.db, userId);
    if (user.isNull()) return nullptr;
    // `info_id` in the user's record decides between changing the info record and making the first
    // one.
    if (user.has("info_id")) {
        return call.db.update("user_infos", user["info_id"].toInt(), {{property, checkedValue}});
    }
    const int infoId = call.db.insert("user_infos", {{"user_id", userId}, {property, checkedValue}});
    return Record{{"id", infoId}, {property, checkedValue}};
}

// Turns neighbouring bounds into stages, so the end of one is the start of the next: 0 to 3, 3 to
// 6, and so on to 60 to 72. Eleven bounds make ten stages, which is why the loop starts at 1.
List getAgePeriod(Call& /*call*/) {
    Array stages;
    for (std::size_t end = 1; end < kStageBounds.size(); ++end) {
        stages.append(Record{{"startAge", kStageBounds[end - 1]}, {"endAge", kStageBounds[end]}});
    }
    return List(stages);
}

}  // namespace

// Registers the tables and the handlers of this service.
void addUserService(Dispatcher& dispatcher) {
    dispatcher.addTables(kAccountTables);
    dispatcher.addLaterTables(kAccountIndexes);
    dispatcher.addLaterTables(Sessions::kTables);
    dispatcher.addLaterTables(kLimitTables);
    // The texts are the names that calls use, so they must stay as they are even when a function
    // is renamed. `register_` differs from its text because `register` is a C++ keyword.
    dispatcher.addMethods("kelo.yumo.user.UserService", {
                                                            {"login", login},
                                                            {"getDic", getDic},
                                                            {"register", register_},
                                                            {"resetPassword", resetPassword},
                                                            {"addBaby", addBaby},
                                                            {"saveBabyInfo", saveBabyInfo},
                                                            {"saveBabyRelation", saveBabyRelation},
                                                            {"setUserDefaultBaby", setUserDefaultBaby},
                                                            {"saveUserInfoProperty", saveUserInfoProperty},
                                                            {"getAgePeriod", getAgePeriod},
                                                        });
    // The way in, and the dictionaries.
    dispatcher.allowBeforeLogin("kelo.yumo.user.UserService",
                                {"login", "getDic", "getAgePeriod", "register", "resetPassword"});
}

}  // namespace standin

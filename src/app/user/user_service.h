#pragma once

#include <QDateTime>
#include <functional>

#include "app/app_types.h"
#include "framework/io/amf3/result_handler.h"

namespace yumo::user {

/// Who is logged in and which baby the screens work on; the server's dictionaries; ages; the account calls.
///
/// The records are shared: `currentBaby` is the very element of `babys`. While there is no user or no baby
/// the record is null, so its keys read as absent.
class UserService {
public:
    static constexpr const char* kClassPath = "kelo.yumo.user.UserService";
    /// Shown for a baby or a user without a portrait.
    static constexpr const char* defaultBabyImage = "images/register/head.png";

    // ---- Logging in and out (user_service.cpp)

    static Value currentUser();
    static Value currentBaby();
    static int currentUserId() { return currentUser()["id"].toInt(); }
    static int currentBabyId() { return currentBaby()["id"].toInt(); }
    /// An `ArrayList`, or null.
    static Value babys();
    static void setBabys(const Value& babys);
    /// The level table: entry n holds the `growthValue` at which level n starts. It outlasts a logout.
    static Value currentLvs();
    /// The age-stage texts as `getAgePeriods` gives them, or null; a logout clears them.
    static Value ageStages();
    static void setAgeStages(const Value& stages);

    /// The user's name, or else "豆豆的妈妈".
    static QString currentUserName();
    /// The thumbnail of a record's `portrait`, or `defaultBabyImage`.
    static QString portraitOf(const Value& key);
    /// The full picture of a record's `portrait`, or `defaultBabyImage`.
    static QString originalPortraitOf(const Value& key);
    static QString currentBabyPortrait() { return portraitOf(currentBaby()["portrait"]); }
    static QString currentUserPortrait() { return portraitOf(currentUser()["portrait"]); }

    /// At start: logs in with the stored credentials, and opens the main screen or the login screen.
    static void login();
    /// `result` gets the user's record, or null for a wrong name or password. `needLvs` marks a typed login.
    /// `stopped` runs when the call ends with neither a result nor an I/O error: after an error reply, for an
    /// empty reply, or when the parent stops at an offered update.
    static void _login(const QString& loginName, const QString& passwordHash, bool needLvs,
                       const ResultHandler& result, const ErrorHandler& error = {},
                       const Function& ioError = {}, const std::function<void()>& stopped = {});
    static void loginComplete(const QString& loginName, const QString& passwordHash, const Value& user,
                              bool needLvs, const ResultHandler& result);
    /// The stored credentials.
    static Record getCache();
    static void addCache(const Record& credentials);
    /// Merges saved changes into the user and the current baby; either may be null.
    static void updateUserAndCurrentBaby(const Value& userFields, const Value& babyFields);
    /// Forgets the user and the stored credentials.
    static void destory();

    // ---- Dictionaries (user_service_dictionaries.cpp). One that is not held is empty.

    /// Calls back once the dictionaries are in memory.
    static void updateDic(const std::function<void()>& done);
    static QString getDicValue(const QString& name, const Value& id);
    /// 0 for a label that is not there.
    static int getDicId(const QString& name, const Value& label);
    /// {label, value} by ascending id.
    static ArrayList getDicList(const QString& name);
    static ArrayList getDicLabelList(const QString& name);

    // ---- Ages and growth (user_service_ages.cpp). Without a date, the answer is the current baby's today.

    /// Whole months; 0 without a birthday.
    static int getMonthAge(const QDateTime& birthday, const QDateTime& date);
    static int currentBabyMonthAge();
    static int getCurrentBabyMonthAge(const QDateTime& date);
    /// "5天", "2个月+5天", "1岁+2个月". Without `hasDay` the smaller unit is left out, which may leave
    /// nothing.
    static QString getAgeText(const QDateTime& birthday, const QDateTime& date, bool hasDay = true);
    static QString getAgeText2(const QString& birthday, const QString& date, bool hasDay = true);
    static QString currentBabyAgeText();
    static QString getCurrentAgeText(const QDateTime& birthday, bool hasDay = true);
    static QString getCurrentBabyAgeText(const QDateTime& date, bool hasDay = true);
    /// "5月", "1岁", "1岁2月", and the way back, on which anything else is 0.
    static QString getAgeTextByMonth(int months);
    static int getMonthAge2(const QString& text);
    /// "1岁~3岁", or one text when both ends read the same.
    static QString getAgeRangeText(int startMonths, int endMonths);

    /// Counts a gain on the phone, level-ups included, so that the home tab need not ask the server.
    static void addCurrentBabyTaskNumsAndGrowthValue(int growthValue, int currentTaskNums = 0,
                                                     int taskNums = 0);
    /// The app keeps no balance of coins.
    static void addUserCoin(int /*coins*/) {}

    // ---- Remote calls (user_service_calls.cpp). A text reply is a message for the user; none means success.

    /// A baby as registration and `addBaby` send it.
    struct NewBaby {
        QString name;
        /// "yyyy-MM-dd".
        QString birthday;
        /// 1 for a girl, 0 for a boy.
        int sex = 0;
        int relationId = 0;
        /// A storage key, or empty.
        QString portrait;
    };

    static void register_(const QString& phone, const QString& password, const NewBaby& baby,
                          const ResultHandler& result);
    /// `result` always gets a message.
    static void addBaby(const NewBaby& baby, const ResultHandler& result);
    /// `changes` holds the baby's `id`; on success they are applied to `baby`.
    static void saveBabyInfo(const Record& changes, const Value& baby, const ResultHandler& result);
    static void sendCode(const QString& phone, bool testPhone, const ResultHandler& result);
    static void testCode(const QString& phone, const QString& code, const ResultHandler& result);
    static void resetPassword(const QString& phone, const QString& code, const QString& password,
                              const ResultHandler& result);
    static void saveBabyRelation(int relationId, const ResultHandler& result);
    static void saveUserInfoProperty(const QString& property, const Value& value,
                                     const ResultHandler& result);
    static void setUserDefaultBaby(int babyId, const ResultHandler& result);
    static void getCurrentAnalysisData(bool needLV, const ResultHandler& result);
    static void getAnalysisData(const QString& dicName, const QString& field, const QString& endDate,
                                const ResultHandler& result);
    /// "不限", then the text of each of the server's age stages; `ageStages` when it holds a list. The answer
    /// is not kept there, so every call without it asks the server.
    static void getAgePeriods(const ResultHandler& result);

private:
    static void setCurrentUserAndBaby(const Value& user);
    static Value getDicVersion();
    static void setDic(const Value& reply);
    /// The next use reads the stored dictionaries again.
    static void forgetDic();
};

}  // namespace yumo::user

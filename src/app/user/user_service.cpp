/*
 * Holds who is signed in and runs the login. An automatic login starts from the stored
 * credentials; it and a typed one share _login, which sends the request, lets offerUpdate come
 * between the reply and the rest, and ends in loginComplete. There the user, the babies, the
 * current baby and the levels are put into one shared state, which the getters read, before the
 * caller's handler runs. Signing out empties that state except for the levels.
 */
#include "app/user/user_service.h"

#include <memory>
#include <utility>

#include "app/index/index.h"
#include "app/user/app_update.h"
#include "app/user/login.h"
#include "app/user/user_center.h"
#include "app/user/util/password_util.h"
#include "framework/app_state.h"
#include "framework/esb/esb.h"
#include "framework/system/application.h"
#include "framework/tools/cache.h"
#include "framework/tools/object_util.h"
#include "framework/tools/qiniu.h"

namespace yumo::user {
namespace {

constexpr const char* kStoreName = "user";

// The fields are null until a login or a setter fills them.
struct SignedIn {
    Value user = nullptr;
    Value babys = nullptr;
    Value baby = nullptr;
    Value levels = nullptr;
    Value ageStages = nullptr;
};

SignedIn& signedIn() {
    return appState<SignedIn>();
}

Value defaultBabyOf(const Value& user, const ArrayList& babys) {
    // With babies 3 and 5, a default of 5 gives baby 5; a default of 9 matches none and gives the
    // first, baby 3.
    const Value chosen = babys.getItemByField("id", user["defaultbaby"]);
    return chosen.isNull() ? babys.getItemAt(0) : chosen;
}

void openLogin(const Value& credentials) {
    auto& screen = create<Login>();
    screen.setData(credentials);
    Application::open(screen);
}

}  // namespace

Value UserService::currentUser() {
    return signedIn().user;
}

Value UserService::currentBaby() {
    return signedIn().baby;
}

Value UserService::babys() {
    return signedIn().babys;
}

void UserService::setBabys(const Value& babys) {
    signedIn().babys = babys;
}

Value UserService::ageStages() {
    return signedIn().ageStages;
}

void UserService::setAgeStages(const Value& stages) {
    signedIn().ageStages = stages;
}

Value UserService::currentLvs() {
    return signedIn().levels;
}

QString UserService::currentUserName() {
    const Value name = currentUser()["name"];
    // A user without a name is called after the baby: with a baby 豆豆 and the relation 妈妈 the
    // result is 豆豆的妈妈. Without a baby the blank name is returned as it is.
    if (!name.isBlank() || currentBaby().isNull()) return name.toString();
    return currentBaby()["bname"].toString() + "的" + getDicValue("关系", currentBaby()["relation_id"]);
}

QString UserService::portraitOf(const Value& key) {
    // The default picture is no key of the Qiniu store, so it is returned as it stands and not
    // made into a thumbnail URL.
    return key.isBlank() || key == defaultBabyImage ? defaultBabyImage
                                                    : Qiniu::createThumbUrl(key).toString();
}

QString UserService::originalPortraitOf(const Value& key) {
    return key.isBlank() || key == defaultBabyImage ? defaultBabyImage
                                                    : Qiniu::createOriginalUrl(key).toString();
}

void UserService::login() {
    const Record stored = getCache();
    if (!stored.has("username") || !stored.has("password")) return openLogin(nullptr);

    const auto enter = [](const Value& user) {
        user.isNull() ? openLogin(nullptr) : index::Index::openAfterLogin();
    };
    // However the call ends without a screen, the login screen opens, once, with the stored phone: a window
    // with nothing to tap would leave the parent no way on.
    const auto fallBack = [stored, opened = std::make_shared<bool>(false)] {
        // The handler is passed on twice, as ioError and as stopped, and its copies share the flag
        // through the pointer. The first call finds false and opens the screen; a later one finds
        // true and does nothing.
        if (!std::exchange(*opened, true)) openLogin(stored);
    };
    _login(stored["username"].toString(), stored["password"].toString(), false, enter, {}, fallBack,
           fallBack);
}

void UserService::_login(const QString& loginName, const QString& passwordHash, bool needLvs,
                         const ResultHandler& result, const ErrorHandler& error, const Function& ioError,
                         const std::function<void()>& stopped) {
    // Shared by pointer, since the two lambdas that use it run after this method has returned.
    const auto answered = std::make_shared<bool>(false);
    const auto receive = [=](const Value& reply) {
        *answered = true;
        // A reply that is not a record counts as no user, and goes on as null to the caller's
        // handler.
        const Value user = reply.isRecord() ? reply : nullptr;
        offerUpdate(
            user["appVersion"], [=] { loginComplete(loginName, passwordHash, user, needLvs, result); },
            stopped);
    };
    ResultHandler handler = result.wrappedIn(receive);
    if (stopped) {
        // Covers a call that ends without a reply reaching receive. Once one has, offerUpdate
        // holds stopped and decides about it, so it is not run from here as well.
        handler = handler.finally([answered, stopped] {
            if (!*answered) stopped();
        });
    }
    ESB::send3(0, kClassPath, "login",
               {loginName, PasswordUtil::getPassword(loginName, passwordHash), getDicVersion(), needLvs},
               handler, error, ioError);
}

void UserService::loginComplete(const QString& /*loginName*/, const QString& passwordHash, const Value& user,
                                bool needLvs, const ResultHandler& result) {
    if (!user.isNull()) {
        user.set("password", passwordHash);
        // Only a login that asked for the levels brings them and the dictionary, and only it
        // writes the store. The levels are stored beside the credentials for later automatic
        // logins to read.
        if (needLvs) {
            setDic(user["dic"]);
            addCache({{"username", user["username"]}, {"password", passwordHash}, {"lvs", user["lvs"]}});
        }
        setCurrentUserAndBaby(user);
    }
    // Comes last, so the handler already finds the new user and baby in the state. It also runs
    // for a null user, which leaves the state untouched.
    result(user);
}

void UserService::setCurrentUserAndBaby(const Value& user) {
    SignedIn& state = signedIn();
    state.user = user;
    // An automatic login is not sent the level table, and goes by the one that the last typed login stored.
    const Value levels = user.has("lvs") ? user["lvs"] : getCache()["lvs"];
    // If neither the reply nor the store has a table, the one already held stays.
    if (!levels.isNull()) state.levels = levels;
    state.babys = user["babys"];
    // The list is taken out of the user only after the state has it, and from then on is kept in
    // one place.
    user.remove("babys");
    // A record without babies leaves no current baby rather than the one held before: a typed login may be
    // another account's, whose calls would then name a baby of the former family, and the current baby is
    // always one of `babys`.
    state.baby = defaultBabyOf(user, ArrayList(state.babys));
}

Record UserService::getCache() {
    return Cache::getCache(kClassPath, kStoreName);
}

void UserService::addCache(const Record& credentials) {
    Cache::addCache(kClassPath, kStoreName, credentials);
}

void UserService::updateUserAndCurrentBaby(const Value& userFields, const Value& babyFields) {
    // Writes into the records held by the state, relying on copies of a Value sharing their
    // record.
    ObjectUtil::putAll(currentUser(), userFields);
    ObjectUtil::putAll(currentBaby(), babyFields);
    if (!userFields.isNull()) UserCenter::refreshUserInfo();
}

void UserService::destory() {
    // An empty record has neither username nor password, so a login that reads it back opens the
    // login screen.
    addCache({});
    // The levels are read before the assignment replaces the state, and so outlive it; the other
    // fields return to null.
    signedIn() = {.levels = currentLvs()};
    forgetDic();
}

}  // namespace yumo::user

/*
 * Checks who may call what on the server: the family that owns the records, another family, and a
 * caller without a login. Each test starts with the demo user logged in, and server.login() or
 * logOut() changes whom the following calls speak for, so their order matters. Refusals are
 * compared by their text, and the database is read directly to see what a call left behind. The
 * later tests follow sessions through expiry, newer logins, password resets and a login that runs
 * on a second thread.
 */
#include <future>

#include "platform/amf3/amf3.h"
#include "server/model/passwords.h"
#include "server/model/sessions.h"
#include "server/replies.h"

namespace test {
namespace {

constexpr const char* kUserService = "kelo.yumo.user.UserService";
constexpr const char* kDiaryService = "kelo.yumo.diary.DiaryService";
constexpr const char* kTaskService = "kelo.yumo.task.TaskService";
constexpr const char* kCommentService = "kelo.yumo.comment.CommentService";
constexpr const char* kHealthService = "kelo.yumo.health.HealthService";
constexpr const char* kIllCaseService = "kelo.yumo.health.illcase.IllCaseService";
constexpr const char* kCourseService = "kelo.yumo.course.CourseService";
constexpr const char* kEventService = "kelo.yumo.event.EventService";
constexpr const char* kBirthday = "2025-01-05";
constexpr int kSecondsPerDay = 24 * 60 * 60;

// A call kept as data, so that the same one can be made under different logins.
struct NamedCall {
    const char* classPath;
    const char* methodName;
    Array args;
};

/// Calls that name the demo user, one of the babies or one of their records.
std::vector<NamedCall> callsOnTheFamily(const Value& privateDiary) {
    const int user = demo::userId;
    const int baby = demo::babyId;
    const Value entry = Record{{"tableName", "yumo_baby_diary"}, {"id", privateDiary}};
    // The arguments must be ones that the owner's call gets through with, since the same list is
    // later run as the demo user.
    return {
        {kUserService, "getCurrentAnalysisData", {baby, true}},
        {kUserService, "getAnalysisData", {"陪伴人", "accompany", baby, "2026-03-11"}},
        {kDiaryService, "loadMemoryDiary", {baby, "", "", 0, 0, 0, 0, 0, "", 0, 5}},
        {kDiaryService, "getOneDiary", {entry, baby}},
        {kDiaryService, "getIndependAnalysisData", {baby, "2026-03-11"}},
        {kTaskService, "getBabyDoTasks", {demo::olderBabyId, "", 10}},
        {kTaskService, "queryMyTask", {user, baby, 14, "", "", -1, -1, 0, true}},
        {kHealthService, "getHeightWeightRecords", {user, baby, 1, kBirthday}},
        {kIllCaseService, "queryIllCase", {baby}},
        {"kelo.yumo.health.microelement.ElementService", "getAllRecords", {demo::olderBabyId, user}},
        {"kelo.yumo.course.CourseDao", "getCourseByWeek", {2026, 11, baby}},
        {kCourseService, "getCourseTask", {user, baby}},
        {kEventService, "queryMyEvent", {user, baby, "2026-03-11"}},
        {kCommentService, "getComments", {privateDiary}},
        {kUserService, "saveUserInfoProperty", {user, "name", "别人改的"}},
        {kUserService, "saveBabyInfo", {Record{{"uid", user}, {"id", baby}, {"bname", "别人改的"}}}},
        {kUserService, "addBaby", {user, "果果", "2026-02-01", 1, 1, ""}},
        {kDiaryService, "saveRecall", {user, baby, 14, 0, "别人写的", "", 1, "", 0, 0, 0, 0, 0, 0, 0, false}},
        {kDiaryService, "praise", {privateDiary, false}},
        {kIllCaseService, "addCases", {0, "咳嗽", "", "", baby, user, "", nullptr}},
        {kHealthService, "addHeightWeightRecord", {user, baby, 1, 75, "2026-03-11 00:00:00", kBirthday}},
    };
}

class AccessTest : public ServiceTest {
protected:
    AccessTest() : ServiceTest(kUserService) {}

    /// The refusal of a call with this Cookie header; empty when it is let in.
    QString userBehind(const QByteArray& cookie) {
        // The cookie is written by hand so that it decides, not the session of the current login.
        // The method needs a login but names no family, so a refusal speaks of the session alone.
        // The head has no line break at its end, hence the leading one.
        wire::Message request = wire::remoteCall(kCourseService, "getAllBabyTeachers", {});
        request.head += "\r\nCookie: " + cookie;
        return platform::amf3::decode(server.exchange(request).body).value()["error"].toString();
    }

    QString refusalOf(const NamedCall& named) {
        // A reply without an error has no such key, which reads as an empty text.
        return server.reply(named.classPath, named.methodName, named.args)["error"].toString();
    }

    Value writeDiary(int isPublic) {
        return server.call(
            kDiaryService, "saveRecall",
            {demo::userId, demo::babyId, 14, 0, "日记", "", isPublic, "", 0, 0, 0, 0, 0, 0, 0, false});
    }

    /// The family's records, for seeing that nothing changed.
    QString family() {
        // This login stays in force after the method returns, so whoever acts as another family
        // must log in again afterwards.
        const Value user = server.login();
        // One text holds all of it, so a single comparison finds a change in any part.
        return platform::json::stringify(
            List(Array{server.sql("SELECT COUNT(*) AS n FROM diaries WHERE baby_id = ?", {demo::babyId}),
                       server.sql("SELECT COUNT(*) AS n FROM ill_cases"),
                       server.sql("SELECT * FROM measurements"), user["name"], user["babys"]}));
    }
};

TEST_F(AccessTest, AnotherFamilyNeitherReadsNorWritesWhatIsTheFamilys) {
    const Value diary = writeDiary(0)["id"];
    const std::vector<NamedCall> calls = callsOnTheFamily(diary);
    const QString before = family();

    server.login(demo::otherPhone);
    for (const NamedCall& named : calls) {
        // Either text is a proper refusal: no permission, or no such baby. Any other error would
        // mean that the call failed for a different reason.
        EXPECT_TRUE(QStringList({"没有权限！", "宝贝不存在"}).contains(refusalOf(named))) << named.methodName;
    }
    EXPECT_EQ(family(), before);

    // family() has just logged the demo user in again. The same calls now pass, so the refusals
    // above were due to the caller and not to bad arguments.
    for (const NamedCall& named : calls) EXPECT_EQ(refusalOf(named), "") << named.methodName;
    // Shows that the comparison above does notice the writes in this list.
    EXPECT_NE(family(), before);
}

TEST_F(AccessTest, AnotherFamilysExecutionCannotJoinTheFamilysClass) {
    // Finds a real homework entry of the demo baby with its task and one standard, so that the
    // call below is complete except for who makes it.
    const Value homework = server.sql(R"(
        SELECT plan_tasks.id AS plan_task_id, plan_tasks.task_id, task_standards.id AS standard_id
        FROM homework JOIN plan_tasks USING (id) JOIN plans ON plans.id = plan_id
        JOIN task_standards ON task_standards.task_id = plan_tasks.task_id
        WHERE plans.baby_id = ?)",
                                      {demo::babyId})[0];
    const auto execute = [&](int babyId, int userId) {
        return server.reply(kTaskService, "exeTask",
                            {1, homework["task_id"], 0, homework["plan_task_id"], babyId, userId, 14,
                             "我家的", "", 1, 1, 1, 1, homework["standard_id"], 0, 3, "", 0});
    };

    server.login(demo::otherPhone);
    // Its entry would show the family's class: its title, teacher, place and hours.
    EXPECT_EQ(execute(kStrangerBabyId, kStrangerUserId)["error"], "没有权限！");
    // The refusal must also leave no entry behind.
    EXPECT_EQ(server
                  .sql("SELECT id FROM baby_tasks WHERE plan_task_id = ? AND baby_id = ?",
                       {homework["plan_task_id"], kStrangerBabyId})
                  .size(),
              0);
}

TEST_F(AccessTest, WhatIsPublicIsReadByAnyoneLoggedIn) {
    const Value shared = writeDiary(1)["id"];
    // The comment is written by the owner, so that the other family has one to read.
    server.call(kCommentService, "saveComments", {shared, demo::userId, demo::babyId, 14, 0, "好"});

    server.login(demo::otherPhone);
    EXPECT_EQ(server.call(kDiaryService, "loadPublicDiary", {10})[1][0]["id"], shared);
    EXPECT_EQ(pluck(server.call(kCommentService, "getComments", {shared}), "content"), QStringList{"好"});
    EXPECT_EQ(server.call(kDiaryService, "praise", {shared, false}), true);
    // Looks for a task of the demo baby that has a public diary, which gives the query below
    // something to find.
    const Value task = server.sql(R"(
        SELECT task_id, sid FROM diaries JOIN baby_tasks ON baby_tasks.id = baby_task_id
        WHERE isPublic AND diaries.baby_id = ?)",
                                  {demo::babyId})[0];
    EXPECT_GT(
        server.call(kTaskService, "getBabyDiarysBySid", {task["sid"], task["task_id"], dateText(now()), 10})
            .size(),
        0);
    EXPECT_EQ(server.call(kEventService, "getSixEvent", {kStrangerBabyId}).size(), 4);
    EXPECT_EQ(server.call(kCourseService, "getAllBabyTeachers").size(), 3);
}

TEST_F(AccessTest, BeforeALoginOnlyTheWayInIsOpen) {
    // The fixture has logged in already.
    server.logOut();
    EXPECT_TRUE(call("getDic", {nullptr})["data"].isRecord());
    EXPECT_EQ(server.call("kelo.yumo.code.ValidateCode", "sendCode", {"13712345678", true}), "");
    // An unknown method and an unknown service get the same answer as real ones, so the login is
    // asked for before the name is looked up.
    for (const auto& [classPath, methodName, args] :
         std::vector<NamedCall>{{kCourseService, "getAllBabyTeachers", {}},
                                {kDiaryService, "loadPublicDiary", {10}},
                                {kUserService, "noSuchMethod", {}},
                                {"kelo.yumo.NoSuchService", "getAgePeriod", {}},
                                {kUserService, "addBaby", {demo::userId, "果果", "2026-02-01", 1, 1, ""}}}) {
        EXPECT_EQ(server.reply(classPath, methodName, args)["error"], "请先登录！") << methodName;
    }

    // A session id that the server never gave out counts as no login.
    const wire::Message made = server.exchange([] {
        wire::Message request = wire::remoteCall(kCourseService, "getAllBabyTeachers", {});
        request.head += "\r\nCookie: yumodo_session=made-up";
        return request;
    }());
    EXPECT_EQ(platform::amf3::decode(made.body).value()["error"], "请先登录！");
}

TEST_F(AccessTest, APasswordResetEndsTheOtherSessionsOfTheUser) {
    // Say, whoever guessed the old password.
    const QByteArray elsewhere = server.sessionCookie();
    // The comma runs the login first and then reads the cookie it brought.
    const QByteArray other = (server.login(demo::otherPhone), server.sessionCookie());
    // The demo user logs in a second time, so two of their sessions exist, and the reset below is
    // made from this newer one.
    const QByteArray resetting = (server.login(), server.sessionCookie());

    server.call("kelo.yumo.code.ValidateCode", "sendCode", {demo::phone, false});
    EXPECT_EQ(call("resetPassword", {demo::phone, server.lastSmsCode(), standin::md5("fresh")}), "");
    EXPECT_EQ(userBehind(elsewhere), "请先登录！");
    EXPECT_EQ(userBehind(resetting), "") << "the settings page that reset it goes on";
    EXPECT_EQ(userBehind(other), "") << "another user's";
}

TEST_F(AccessTest, ASessionEndsAfterAMonthUnusedOrEightNewerLogins) {
    const QByteArray first = server.sessionCookie();
    const auto isIn = [&](const QByteArray& cookie) { return userBehind(cookie) == ""; };
    // Each check is itself a use and starts the month anew: at the second one the login is 58 days
    // old, but the last use only 29.
    passSeconds(29 * kSecondsPerDay);
    EXPECT_TRUE(isIn(first));
    passSeconds(29 * kSecondsPerDay);
    EXPECT_TRUE(isIn(first)) << "29 days after its last use";
    // One second past 30 days without a use is enough to end the session.
    passSeconds(30 * kSecondsPerDay + 1);
    EXPECT_FALSE(isIn(first));

    server.login();
    const QByteArray oldest = server.sessionCookie();
    // Together with the oldest this makes kMostPerUser sessions, which is still allowed.
    for (int newer = 0; newer < standin::Sessions::kMostPerUser - 1; ++newer) server.login();
    EXPECT_TRUE(isIn(oldest));
    // One login too many ends the oldest session, even though it was used just before.
    server.login();
    EXPECT_FALSE(isIn(oldest));
    EXPECT_TRUE(isIn(server.sessionCookie()));
}

TEST_F(AccessTest, ARefusedCallStillCountsTheUseOfItsSessionOrEndsIt) {
    const QByteArray session = server.sessionCookie();
    const auto lastUses = [&] { return server.sql("SELECT last_used FROM sessions WHERE user_id = 1"); };
    ASSERT_EQ(lastUses().size(), 1);
    passSeconds(2 * 60 * 60);
    // The empty name gets the call refused after its session was accepted. The new time of last
    // use must survive that refusal, even if the rest of the call's work is undone.
    EXPECT_EQ(refusal("addBaby", {demo::userId, "", kBirthday, 1, 1, ""}), "宝贝小名不能为空");
    EXPECT_EQ(lastUses()[0]["last_used"].toDate(), now());

    // The session was last used by the refused call, so 31 days from there are past the limit.
    passSeconds(31 * kSecondsPerDay);
    EXPECT_EQ(userBehind(session), "请先登录！");
    EXPECT_EQ(lastUses().size(), 0) << "the refusal ended the session for good";
}

TEST_F(AccessTest, TheRecordsHoldNoSessionId) {
    // The cookie has the form name=id, and only the id is looked for.
    const QByteArray id = server.sessionCookie().split('=').last();
    const Value kept = server.sql("SELECT * FROM sessions");
    // Without a stored session the search below would succeed without having looked at anything.
    ASSERT_GT(kept.size(), 0);
    EXPECT_FALSE(platform::json::stringify(kept).contains(QString(id)));
}

TEST_F(AccessTest, ALoginUnderWayWhenThePasswordIsResetFails) {
    // The login checks the old password, which is right, and stops there.
    hashing.close();
    // The login needs a thread of its own, because exchange() returns only with the answer, and
    // that waits until hashing opens again.
    std::future<wire::Message> login = std::async(std::launch::async, [this] {
        const QString digest =
            standin::loginDigest(demo::phone, server.passwordSalt(), standin::md5(demo::password));
        return server.exchange(
            wire::remoteCall(kUserService, "login", {demo::phone, digest, nullptr, false}));
    });
    // From here on the login has read the old password, and the reset is sure to fall between its
    // check and its end.
    ASSERT_TRUE(hashing.waitUntilHeld());
    server.logOut();
    server.call("kelo.yumo.code.ValidateCode", "sendCode", {demo::phone, false});
    EXPECT_EQ(call("resetPassword", {demo::phone, server.lastSmsCode(), standin::md5("fresh")}), "");
    // If the login were no longer held, it could have ended before the reset, and the test would
    // prove nothing.
    EXPECT_TRUE(hashing.isHolding()) << "the reset came after the login";
    hashing.open();

    const wire::Message answer = login.get();
    // The first part of the header is the name and id, which is what a browser would send back.
    const QByteArray cookie = answer.header("Set-Cookie").split(';').first();
    // The login may fail outright or hand out a session that is already over; what matters is that
    // no working session results.
    EXPECT_TRUE(cookie.isEmpty() || userBehind(cookie) == "请先登录！")
        << "a session made with the old password";
}

TEST_F(AccessTest, EachLoginStartsASessionThatScriptsCannotRead) {
    // Asks for the salt anew at each login and returns the whole cookie header, attributes
    // included.
    const auto loginCookie = [&](const QString& password) {
        const QString digest =
            standin::loginDigest(demo::phone, server.passwordSalt(), standin::md5(password));
        return server.exchange(wire::remoteCall(kUserService, "login", {demo::phone, digest, nullptr, false}))
            .header("Set-Cookie");
    };
    const QByteArray first = loginCookie(demo::password);
    EXPECT_TRUE(first.startsWith("yumodo_session=")) << first.toStdString();
    EXPECT_TRUE(first.contains("; HttpOnly"));
    // The part before the first semicolon is name and id, so the id has at least 32 characters.
    EXPECT_GE(first.split(';')[0].size(), QByteArray("yumodo_session=").size() + 32);
    // The same user and password must still give a new id.
    EXPECT_NE(loginCookie(demo::password), first);
    // A failed login sets no cookie at all.
    EXPECT_EQ(loginCookie("wrong"), "");
}

}  // namespace
}  // namespace test

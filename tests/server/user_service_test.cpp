/*
 * Exercises the account service from the outside: a test calls remote methods on the server, moves
 * its clock with passSeconds and judges the answers, with a look into the database where an answer
 * does not tell enough. Most refusals come back as a message in place of the empty string that
 * means success, so the texts are compared literally. Codes by SMS tie the tests together: one is
 * sent to a phone, tested or spent by the client that asked for it, and limited by age, wrong
 * tries and number of sends. The fixture's calls share one client session, so other clients are
 * played with cookies of their own.
 */
#include "platform/amf3/amf3.h"
#include "platform/value/json.h"
#include "server/model/growth.h"
#include "server/model/passwords.h"
#include "server/model/sms_codes.h"
#include "server/service_test.h"

namespace test {
namespace {

using platform::json::stringify;
using standin::md5;
using standin::SmsCodes;

// Has no account at the start of a test: a code to register it is sent, a code to reset its
// password is refused.
constexpr const char* kNewPhone = "13712345678";

// The class path given to ServiceTest is where call goes; the two code helpers name another
// service but keep the same client session, which registration depends on.
class UserServiceTest : public ServiceTest {
protected:
    UserServiceTest() : ServiceTest("kelo.yumo.user.UserService") {}

    // Answers an empty string once sent, otherwise the reason. With true the phone must not be
    // registered yet, with false it must be.
    Value sendCode(const QString& phone, bool isForRegistration) {
        return server.call("kelo.yumo.code.ValidateCode", "sendCode", {phone, isForRegistration});
    }

    bool testCode(const QString& phone, const QString& code) {
        return server.call("kelo.yumo.code.ValidateCode", "testCode", {phone, code}).toBool();
    }

    // Succeeds only after this client has passed a code for kNewPhone. The password travels as its
    // md5, and the 2 becomes the relation to the baby.
    Value sendRegistration() {
        return call("register", {kNewPhone, md5("secret"), "果果", "2025-06-01", 1, 2, "key"});
    }

    // The order matters: the code must be sent before it can be read from the server, and tested
    // before registration is accepted.
    Value registerAndLogIn() {
        sendCode(kNewPhone, true);
        testCode(kNewPhone, server.lastSmsCode());
        EXPECT_EQ(sendRegistration(), "");
        return server.login(kNewPhone, "secret");
    }
};

TEST_F(UserServiceTest, LoginAnswersTheFamily) {
    server.announceVersion("1.0.5", true);
    const Value user = server.login();
    EXPECT_EQ(user["phonenum"], demo::phone);
    EXPECT_EQ(user["address"], "湖北省/武汉市/江汉区");
    EXPECT_EQ(user["defaultbaby"], demo::babyId);
    EXPECT_FALSE(user.has("verifier"));
    EXPECT_EQ(stringify(user["appVersion"]), R"({"android":"1.0.5","android_update":true})");
    EXPECT_TRUE(user["lvs"].isList());
    EXPECT_EQ(user["dic"]["data"].toRecord().size(), 13);

    ASSERT_TRUE(user["babys"].isList());
    const Value baby = user["babys"][0];
    EXPECT_EQ(baby["bname"], "豆豆");
    EXPECT_EQ(baby["birthday"].toDate(), QDate(2025, 1, 5).startOfDay());
    // The baby holds only the relation's id; the dictionary, keyed by the id as text, turns it
    // into the word shown.
    EXPECT_EQ(user["dic"]["data"]["关系"][baby["relation_id"].toString()], "妈妈");
    EXPECT_EQ(user["babys"][1]["bname"], "朵朵");
}

TEST_F(UserServiceTest, OnlyTheRightDigestLogsIn) {
    // The digest covers the phone and the server's salt too, so one phone's digest is refused for
    // another, and the bare md5 of the password is refused as well.
    const QString digest = md5(demo::phone + server.passwordSalt() + "e14fcd72fc01736928c70c08a0328de5");
    const Value automatic = call("login", {demo::phone, digest, 1, false});
    EXPECT_EQ(automatic["id"], demo::userId);
    // The last argument, false here, leaves the levels and dictionaries out of the answer.
    EXPECT_FALSE(automatic.has("lvs") || automatic.has("dic"));

    const QString verifier = server.sql("SELECT verifier FROM users")[0]["verifier"].toString();
    // What is stored must not do as a login itself, which the second refused pair tries out.
    EXPECT_FALSE(verifier.contains(digest));
    const std::pair<QString, QString> refused[] = {{demo::phone, md5(demo::password)},
                                                   {demo::phone, verifier},
                                                   {demo::otherPhone, digest},
                                                   {"13900139001", ""},
                                                   {"' OR 1 = 1 --", digest}};
    for (const auto& [name, wrong] : refused) EXPECT_EQ(call("login", {name, wrong, 1, true}), nullptr);
}

TEST_F(UserServiceTest, RegistrationNeedsAPassedCode) {
    EXPECT_EQ(sendCode("12345", true), "请输入正确的手机号！");
    EXPECT_EQ(sendCode(demo::phone, true), "该手机号已注册！");
    EXPECT_EQ(sendCode(kNewPhone, false), "该手机号尚未注册！");
    // None of the three refused requests has made a code.
    EXPECT_EQ(server.lastSmsCode(), "");

    EXPECT_EQ(sendCode(kNewPhone, true), "");
    EXPECT_FALSE(testCode(kNewPhone, "wrong"));
    EXPECT_EQ(sendRegistration(), "请先验证手机号！");
    EXPECT_TRUE(testCode(kNewPhone, server.lastSmsCode()));
    // A passed test counts for kRegistrationSeconds; one second later the same registration is
    // refused, and a new code has to be passed.
    passSeconds(SmsCodes::kRegistrationSeconds + 1);
    EXPECT_EQ(sendRegistration(), "请先验证手机号！");

    const Value user = registerAndLogIn();
    const Value baby = user["babys"][0];
    EXPECT_EQ(user["defaultbaby"], baby["id"]);
    EXPECT_EQ(user["defaultrelation_id"], 2);
    EXPECT_EQ(baby["regdate"].toDate(), now());
    EXPECT_EQ(baby["taskNums"], 0);
    EXPECT_EQ(baby["level"], 0);
    EXPECT_EQ(sendRegistration(), "该手机号已注册！");
}

TEST_F(UserServiceTest, ACodeExpiresAndAllowsFewTries) {
    sendCode(kNewPhone, true);
    passSeconds(SmsCodes::kLifetimeSeconds + 1);
    EXPECT_FALSE(testCode(kNewPhone, server.lastSmsCode()));

    sendCode(kNewPhone, true);
    // A code is bound to its phone: the right digits sent for another one fail.
    EXPECT_FALSE(testCode(demo::phone, server.lastSmsCode()));
    for (int tries = 0; tries < SmsCodes::kMostWrongTries; ++tries) testCode(kNewPhone, "guess");
    EXPECT_FALSE(testCode(kNewPhone, server.lastSmsCode()));
}

TEST_F(UserServiceTest, TenWrongTriesVoidTheCodeButNotThePhone) {
    ASSERT_EQ(sendCode(demo::phone, false), "");
    const QString voided = server.lastSmsCode();
    // Starts at 1 to stop one short of the limit: with ten tries allowed, nine are spent here.
    for (int tries = 1; tries < SmsCodes::kMostWrongTries; ++tries)
        EXPECT_FALSE(testCode(demo::phone, "guess"));
    EXPECT_TRUE(testCode(demo::phone, voided)) << "after nine wrong tries";
    // Passing the test in between has not reset the count, so this is the tenth wrong try and
    // voids the code, for resetPassword too.
    EXPECT_FALSE(testCode(demo::phone, "guess"));
    EXPECT_FALSE(testCode(demo::phone, voided)) << "after ten";
    EXPECT_EQ(call("resetPassword", {demo::phone, voided, md5("mine")}), "验证码错误！");

    // The client that voided its code may ask for a new one once the minute is over.
    EXPECT_EQ(sendCode(demo::phone, false), "验证码发送过于频繁，请稍后再试！");
    // A voided code still counts as sent, so without this wait the new one would be refused.
    passSeconds(SmsCodes::kResendSeconds);
    ASSERT_EQ(sendCode(demo::phone, false), "");
    EXPECT_EQ(call("resetPassword", {demo::phone, server.lastSmsCode(), md5("mine")}), "");
}

TEST_F(UserServiceTest, AStrangersTriesNeitherPassNorVoidAParentsCode) {
    // The cookies of a second client, kept apart from the fixture's session. Of "a=1; Path=/" only
    // "a=1" is kept, and several are joined as "a=1; b=2".
    QByteArray strangers;
    const auto stranger = [&](const QString& classPath, const QString& method, const Array& args) {
        wire::Message request = wire::remoteCall(classPath, method, args);
        if (!strangers.isEmpty()) request.head += "\r\nCookie: " + strangers;
        const wire::Message answer = server.exchange(request);
        if (const QByteArray cookie = answer.header("Set-Cookie"); !cookie.isEmpty()) {
            strangers += (strangers.isEmpty() ? "" : "; ") + cookie.split(';').first();
        }
        return platform::amf3::decode(answer.body).value()["data"];
    };
    // Tries both ways to use a code. The reset is attempted only if the test fails, so one wrong
    // guess makes two wrong calls.
    const auto guess = [&](const QString& phone, const QString& code) {
        return stranger("kelo.yumo.code.ValidateCode", "testCode", {phone, code}).toBool() ||
               stranger(classPath(), "resetPassword", {phone, code, md5("theirs")}) == "";
    };

    ASSERT_EQ(sendCode(demo::phone, false), "");
    const QString resetCode = server.lastSmsCode();
    EXPECT_FALSE(guess(demo::phone, resetCode)) << "the right code, from a client that did not ask for it";
    // Twice the limit, and the parent's code still works below: wrong tries count against the
    // client's own code, not the phone's.
    for (int tries = 0; tries < 2 * SmsCodes::kMostWrongTries; ++tries)
        EXPECT_FALSE(guess(demo::phone, "guess"));
    EXPECT_EQ(call("resetPassword", {demo::phone, resetCode, md5("mine")}), "");

    ASSERT_EQ(sendCode(kNewPhone, true), "");
    ASSERT_TRUE(testCode(kNewPhone, server.lastSmsCode()));
    // The next code goes to the same phone, so the resend interval is let pass first.
    passSeconds(SmsCodes::kResendSeconds);
    // A stranger with a code of its own voids that code alone.
    ASSERT_EQ(stranger("kelo.yumo.code.ValidateCode", "sendCode", {kNewPhone, true}), "");
    const QString strangersCode = server.lastSmsCode();
    for (int tries = 0; tries < SmsCodes::kMostWrongTries; ++tries) EXPECT_FALSE(guess(kNewPhone, "guess"));
    EXPECT_FALSE(guess(kNewPhone, strangersCode)) << "voided";
    // Nor do the parent's own wrong tries after the test wipe the test passed.
    for (int tries = 0; tries < SmsCodes::kMostWrongTries; ++tries)
        EXPECT_FALSE(testCode(kNewPhone, "guess"));
    EXPECT_EQ(sendRegistration(), "");
}

TEST_F(UserServiceTest, OnlyTheClientThatPassedTheCodeRegisters) {
    sendCode(kNewPhone, true);
    ASSERT_TRUE(testCode(kNewPhone, server.lastSmsCode()));
    // Read before logOut, after which the fixture's client can no longer register; handing the
    // same cookie back below restores the right to.
    const QByteArray parents = server.sessionCookie();
    EXPECT_TRUE(parents.contains(SmsCodes::kPassCookie)) << parents.toStdString();

    server.logOut();
    EXPECT_EQ(sendRegistration(), "请先验证手机号！");
    // Sends exactly the cookie given, so that the outcome depends on it alone.
    const auto registerWith = [&](const QByteArray& cookie) {
        wire::Message request = wire::remoteCall(classPath(), "register",
                                                 {kNewPhone, md5("mine"), "果果", "2025-06-01", 1, 2, ""});
        request.head += "\r\nCookie: " + cookie;
        return platform::amf3::decode(server.exchange(request).body).value()["data"];
    };
    EXPECT_EQ(registerWith(QByteArray(SmsCodes::kPassCookie) + "=made-up"), "请先验证手机号！");
    EXPECT_EQ(registerWith(parents), "");
    EXPECT_EQ(server.login(kNewPhone, "mine")["phonenum"], kNewPhone);
}

TEST_F(UserServiceTest, AllPhonesTogetherAreSentFewCodesAnHour) {
    for (int sent = 0; sent < SmsCodes::kMostSendsPerHour; ++sent) {
        // Each code goes to a phone of its own, 13000000000, 13000000001 and so on, so the limits
        // per phone stay out of play. The clock stands within one hour meanwhile.
        ASSERT_EQ(sendCode(QString::number(13000000000LL + sent), true), "") << sent;
    }
    EXPECT_EQ(sendCode(kNewPhone, true), "验证码发送过于频繁，请稍后再试！");
    // The refused send has left no row.
    EXPECT_EQ(server.sql("SELECT COUNT(*) AS n FROM sms_codes")[0]["n"], SmsCodes::kMostSendsPerHour);
    passSeconds(60 * 60);
    EXPECT_EQ(sendCode(kNewPhone, true), "");
}

TEST_F(UserServiceTest, CodesAreSentOnceAMinuteAndTenTimesADay) {
    const QString tooOften = "验证码发送过于频繁，请稍后再试！";
    ASSERT_EQ(sendCode(kNewPhone, true), "");
    const QString first = server.lastSmsCode();
    passSeconds(SmsCodes::kResendSeconds - 1);
    // One second too early. The refusal also leaves the first code as the last one sent.
    EXPECT_EQ(sendCode(kNewPhone, true), tooOften);
    EXPECT_EQ(server.lastSmsCode(), first);
    EXPECT_EQ(sendCode(demo::phone, false), "") << "another phone";

    // Starts at 1 because the send above counts towards the day: a limit of ten leaves nine here.
    for (int sent = 1; sent < SmsCodes::kMostSendsPerDay; ++sent) {
        passSeconds(SmsCodes::kResendSeconds);
        EXPECT_EQ(sendCode(kNewPhone, true), "") << sent;
    }
    // With the minute over, only the daily limit can refuse the next send.
    passSeconds(SmsCodes::kResendSeconds);
    EXPECT_EQ(sendCode(kNewPhone, true), tooOften);
    passSeconds(24 * 60 * 60);
    EXPECT_EQ(sendCode(kNewPhone, true), "");
}

TEST_F(UserServiceTest, ACodeResetsThePasswordOnce) {
    sendCode(demo::phone, false);
    const QString code = server.lastSmsCode();
    EXPECT_EQ(call("resetPassword", {demo::phone, "", md5("new")}), "验证码错误！");
    // Neither failed attempt uses the code up; the first success does, so the repeat after it is
    // refused.
    EXPECT_EQ(call("resetPassword", {demo::otherPhone, code, md5("new")}), "验证码错误！");
    EXPECT_EQ(call("resetPassword", {demo::phone, code, md5("new")}), "");
    EXPECT_EQ(call("resetPassword", {demo::phone, code, md5("newer")}), "验证码错误！");
    EXPECT_TRUE(server.login().isNull());
    EXPECT_EQ(server.login(demo::phone, "new")["id"], demo::userId);
}

TEST_F(UserServiceTest, BabiesAreAddedEditedAndChosen) {
    const Value added = call("addBaby", {demo::userId, "果果", "2026-02-01", 1, 4, ""});
    EXPECT_EQ(added["birthday"].toDate(), QDate(2026, 2, 1).startOfDay());
    EXPECT_EQ(added["level2_growthValue"], 50);
    // taskNums is sent along to show that a client cannot set it: the baby still has 0 at the end.
    const Record changes{{"id", added["id"]}, {"uid", demo::userId}, {"bname", "毛毛"}, {"taskNums", 99}};
    EXPECT_EQ(call("saveBabyInfo", {changes}), true);
    EXPECT_EQ(call("setUserDefaultBaby", {demo::userId, added["id"]}), true);
    // The default relation follows the default baby: 4 as given to addBaby, then 2 once
    // saveBabyRelation has changed it.
    EXPECT_EQ(server.login()["defaultrelation_id"], 4);
    EXPECT_EQ(call("saveBabyRelation", {demo::userId, added["id"], 2}), true);

    const Value user = server.login();
    EXPECT_EQ(user["defaultbaby"], added["id"]);
    EXPECT_EQ(user["defaultrelation_id"], 2);
    EXPECT_EQ(user["babys"][0]["relation_id"], 1);
    EXPECT_EQ(stringify(standin::pick(user["babys"][2], {"bname", "sex", "taskNums", "relation_id"})),
              R"({"bname":"毛毛","sex":1,"taskNums":0,"relation_id":2})");
}

TEST_F(UserServiceTest, AnotherFamilysBabyIsOutOfReach) {
    // This login makes the other family the caller, so the ids below are its own and only the baby
    // is foreign. The last call names a user who is not the caller and is refused outright.
    const Value stranger = server.login(demo::otherPhone)["id"];
    EXPECT_EQ(call("saveBabyInfo", {Record{{"id", demo::babyId}, {"uid", stranger}, {"bname", "x"}}}), false);
    EXPECT_EQ(call("saveBabyRelation", {stranger, demo::babyId, 2}), false);
    EXPECT_EQ(call("setUserDefaultBaby", {stranger, demo::babyId}), false);
    EXPECT_EQ(refusal("addBaby", {999, "果果", "2026-02-01", 1, 4, ""}), "没有权限！");
}

TEST_F(UserServiceTest, TheFirstProfileSaveMakesTheInfoRecord) {
    const Value user = registerAndLogIn();
    EXPECT_FALSE(user.has("info_id"));
    const Value info = call("saveUserInfoProperty", {user["id"], "name", "小王"});
    // The save that creates the record answers with its id; later ones answer just true.
    EXPECT_EQ(info.toRecord().keys(), (QStringList{"id", "name"}));
    EXPECT_EQ(call("saveUserInfoProperty", {user["id"], "sex", 1}), true);
    EXPECT_EQ(refusal("saveUserInfoProperty", {user["id"], "user_id", 1}), "不能保存该属性");

    const Value later = server.login(kNewPhone, "secret");
    EXPECT_EQ(later["info_id"], info["id"]);
    EXPECT_EQ(later["name"], "小王");
    EXPECT_EQ(later["sex"], 1);
}

TEST_F(UserServiceTest, LevelsFollowTheGrowthEarned) {
    const Value babyId = registerAndLogIn()["defaultbaby"];
    // Writes the award straight into the table, then logs in again, since the level is read from
    // the login's answer.
    const auto award = [&](int value, const QDateTime& when) {
        server.sql("INSERT INTO growth_awards VALUES (?, ?, ?)", {babyId, value, when});
        return stringify(
            standin::pick(server.login(kNewPhone, "secret")["babys"][0],
                          {"level", "currentMonthGrowthValue", "level_growthValue", "level4_growthValue"}));
    };
    // Last month's 99 count for the level but not for the current month. They pass the 50 of level
    // 1 and miss the 100 of level 2 by one, which the next award adds.
    EXPECT_EQ(award(99, now().addMonths(-1)),
              R"({"level":1,"currentMonthGrowthValue":0,"level_growthValue":50,"level4_growthValue":220})");
    EXPECT_EQ(award(1, now()),
              R"({"level":2,"currentMonthGrowthValue":1,"level_growthValue":100,"level4_growthValue":300})");
    // The total is now 9100, of which 9001 are this month's. At level 11 the answer has no
    // level4_growthValue.
    EXPECT_EQ(award(9000, now()), R"({"level":11,"currentMonthGrowthValue":9001,"level_growthValue":3600})");
}

TEST_F(UserServiceTest, DictionariesAndStagesNeedNoLogin) {
    server.logOut();
    const Value data = call("getDic", {Record()})["data"];
    EXPECT_EQ(stringify(data["性别"]), R"({"1":"男","2":"女"})");
    // Each grade must have a remark under the same number, or a client would find nothing to show
    // for it.
    for (const auto& grade : data["分值编号"].toRecord())
        EXPECT_TRUE(data["分值评语"].has(grade.second.toString()));
    EXPECT_EQ(stringify(call("getAgePeriod")[1]), R"({"startAge":3,"endAge":6})");
}

}  // namespace
}  // namespace test

/*
 * Calls the health services directly, with no page in between, and checks what reaches the fake
 * server and what the callbacks receive. Each test logs in first, because the services add the ids
 * of the current user and baby to the arguments themselves. settle() lets the calls sent so far be
 * answered, so the checks on sent calls and on answers come after it.
 */
#include "app/health/health_service.h"
#include "app/health/illcase/ill_case_service.h"
#include "app/health/microelement/element_service.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "support/app/journey.h"

namespace yumo {
namespace {

using health::ElementService;
using health::HealthService;
using health::IllCaseService;
using test::Fault;

using HealthServicesJourney = test::Journey;

TEST_F(HealthServicesJourney, DatesAreSentAsTheServerReadsThem) {
    startLoggedIn();
    // One at a time, so that they arrive in order.
    HealthService::addHeightWeightRecord(0, "75.0", "", {});
    app.settle();
    HealthService::addHeightWeightRecord(1, "9.5", "2026年02月01日", {});
    app.settle();
    IllCaseService::addIllCases(0, "感冒", "", "", "", ArrayList(), {});
    app.settle();
    IllCaseService::addIllCases(0, "感冒", "2026年02月01日", "", "", ArrayList(), {});
    app.settle();

    const auto measured = app.server().calls("addHeightWeightRecord");
    ASSERT_EQ(measured.size(), 2u);
    // An empty date becomes the current time for a measurement, while an empty date for an illness
    // further down stays empty. A picked day is sent as its midnight in both.
    EXPECT_EQ(measured[0].args[4], "2026-03-11 10:20:00");
    EXPECT_EQ(measured[1].args[4], "2026-02-01 00:00:00");
    EXPECT_EQ(ArrayList(measured[1].args).join(","), "1,1,1,9.5,2026-02-01 00:00:00,2025-01-05");
    // Joining the arguments prints 9.5 the same way whether it is text or a number, so the type
    // needs its own check.
    EXPECT_TRUE(measured[1].args[3].isText()) << "the value travels as text";
    const auto cases = app.server().calls("addCases");
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_EQ(cases[0].args[2], "");
    EXPECT_EQ(cases[1].args[2], "2026-02-01 00:00:00");
    EXPECT_EQ(cases[1].args[4], test::demo::babyId);
    EXPECT_EQ(cases[1].args[5], test::demo::userId);
}

/// With the second baby current, the user id and the baby id differ, so that each call shows its own order.
TEST_F(HealthServicesJourney, EachCallSendsItsArgumentsInItsOwnOrder) {
    app.server().once("login", Fault::rewrite([](const Value& reply) {
                          // Has to be in place before the login, which picks the current baby from
                          // this reply.
                          reply["data"].set("defaultbaby", reply["data"]["babys"][1]["id"]);
                      }));
    startLoggedIn();
    ASSERT_EQ(user::UserService::currentBabyId(), test::demo::olderBabyId);
    const QString birthday = "2022-08-20";
    ASSERT_EQ(Tool::dateOf(user::UserService::currentBaby()["birthday"]).toString("yyyy-MM-dd"), birthday);
    // Drops the calls made during login, so that the check for exactly one call per method counts
    // those of this test.
    app.server().forgetRequests();

    // Filled by the callback of addIllCases() once the reply is in. updateCureTime() needs this
    // id, so it can run only after settle().
    Value caseId;
    HealthService::addHeightWeightRecord(1, "15.5", "2026年03月01日", {});
    HealthService::getHeightWeightRecords(0, {});
    HealthService::getLastHealthRecord(1, {});
    IllCaseService::queryIllCase({});
    IllCaseService::addIllCases(0, "感冒", "2026年03月02日", "key-1", "", ArrayList(),
                                [&caseId](const Value& saved) { caseId = saved["id"]; });
    ElementService::getLastElement({});
    ElementService::getAllRecords({});
    ElementService::addElement(Record{{"zinc", 70},
                                      {"iron", 8},
                                      {"calcium", 1.6},
                                      {"magnesium", 1.5},
                                      {"lead", 20},
                                      {"check_date", "2026-03-03 00:00:00"}},
                               {});
    app.settle();
    ASSERT_TRUE(caseId.isNumber());
    IllCaseService::updateCureTime("2026年03月12日", caseId, {});
    app.settle();

    // Flattens the single call of a method into one line. Records and lists become short marks so
    // that the order stands out. A call that was not sent gives an empty text and not a read past
    // the end.
    const auto sent = [this](const char* method) {
        const auto calls = app.server().calls(method);
        EXPECT_EQ(calls.size(), 1u) << method;
        if (calls.empty()) return QString();
        QStringList args;
        for (const Value& arg : calls[0].args.items())
            args.append(arg.isRecord() ? "{check}" : arg.isList() ? "[]" : arg.toString());
        return args.join(",");
    };
    // The user id is 1 and the baby id is 2. The measurement calls put the user first, while
    // addCases and the element calls put the baby first.
    EXPECT_EQ(sent("addHeightWeightRecord"), "1,2,1,15.5,2026-03-01 00:00:00," + birthday);
    EXPECT_EQ(sent("getHeightWeightRecords"), "1,2,0," + birthday);
    EXPECT_EQ(sent("getLastHealthRecord"), "1,2,1," + birthday);
    EXPECT_EQ(sent("queryIllCase"), "2");
    EXPECT_EQ(sent("addCases"), "0,感冒,2026-03-02 00:00:00,key-1,2,1,,[]");
    // The cure date goes out in the form it was given, unlike the start date of a case, which is
    // converted.
    EXPECT_EQ(sent("updateCureTime"), "2026年03月12日," + caseId.toString() + ",2");
    EXPECT_EQ(sent("getLastElement"), "2,1");
    EXPECT_EQ(sent("getAllRecords"), "2,1");
    EXPECT_EQ(sent("addElement"), "{check},2,1");
    for (const auto& [method, classPath] :
         {std::pair{"getLastHealthRecord", "kelo.yumo.health.HealthService"},
          std::pair{"updateCureTime", "kelo.yumo.health.illcase.IllCaseService"},
          std::pair{"getAllRecords", "kelo.yumo.health.microelement.ElementService"}}) {
        EXPECT_EQ(app.server().lastCall(method).classPath, classPath);
        EXPECT_EQ(app.server().lastCall(method).kuid, 0) << method;
    }
}

TEST_F(HealthServicesJourney, TheElementListAnswersFromItsCacheAndThenFromTheServer) {
    startLoggedIn();
    QStringList answers;
    // Builds a callback that notes who was answered and how many items came, with -1 for null. It
    // keeps a reference to the list, so replies must arrive before the test ends, which settle()
    // ensures.
    const auto record = [&answers](const char* who) {
        return [&answers, who](const Value& reply) {
            answers.append(QString("%1 %2").arg(who).arg(reply.isNull() ? -1 : reply.size()));
        };
    };
    ElementService::getAllMicroelements(record("first"));
    app.settle();
    EXPECT_EQ(answers, QStringList{"first 5"});

    answers.clear();
    ElementService::getElementInfo(record("info"));
    app.settle();
    ElementService::getAllMicroelementNames(
        [&answers](const Value& names) { answers.append("names " + ArrayList(names).join(",")); });
    app.settle();
    // Each request is answered twice, first from the cache that the earlier call filled and then
    // by the server.
    EXPECT_EQ(answers, QStringList({"info 5", "info 5", "names 锌,铁,钙,镁,铅", "names 锌,铁,钙,镁,铅"}));

    answers.clear();
    app.server().once("getAllMicroelements", Fault::data(nullptr));
    ElementService::getAllMicroelements(record("null"));
    app.settle();
    ElementService::getAllMicroelements(record("after"));
    app.settle();
    // The cached 5 comes first, then the null from the server. The next request gets a single
    // answer, as there is no cached list left to give.
    EXPECT_EQ(answers, QStringList({"null 5", "null -1", "after 5"})) << "a null reply empties the cache";

    answers.clear();
    // Also empties the cache: one answer follows, where a filled cache would have given two.
    ElementService::destory();
    ElementService::getAllMicroelements(record("destroyed"));
    app.settle();
    EXPECT_EQ(answers, QStringList{"destroyed 5"});
}

}  // namespace
}  // namespace yumo

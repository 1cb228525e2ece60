/*
 * Calls the course service directly, without its pages, and checks the arguments that reach the
 * test server. The service puts the current baby, and for an evaluation also the user, into the
 * argument list itself, so a login must come first. One test gives distinct ids to prove the order
 * and the number or text kind of the arguments; the other leaves values out to see what stands in
 * for them.
 */
#include "app/course/course_service.h"
#include "app/user/user_service.h"
#include "support/app/journey.h"

namespace yumo {
namespace {

using course::CourseService;
using test::Fault;

using CourseServicesJourney = test::Journey;

/// With the second baby current, the user id and the baby id differ, and every other id is a value of its
/// own, so that each call shows its own order.
TEST_F(CourseServicesJourney, EachCallSendsItsArgumentsInItsOwnOrder) {
    // The altered login reply makes the second baby the default, which gives baby 2 and user 1 in
    // the expected texts below.
    app.server().once("login", Fault::rewrite([](const Value& reply) {
                          reply["data"].set("defaultbaby", reply["data"]["babys"][1]["id"]);
                      }));
    startLoggedIn();
    // If these ids were equal, swapped arguments would pass unnoticed, so the test stops here.
    ASSERT_EQ(user::UserService::currentBabyId(), test::demo::olderBabyId);
    ASSERT_NE(test::demo::olderBabyId, test::demo::userId);
    // The login's own calls are dropped, so the counts below cover just the calls made here.
    app.server().forgetRequests();

    CourseService::getCourseTask({});
    // Several ids are passed as text here and as numbers elsewhere, to show which kind the service
    // itself settles on.
    CourseService::getSingleCourseTask("7", {});
    CourseService::getCourseDetail(7, 12, "5", {});
    CourseService::saveEvaluation("9", 5, 4, "好", "12", {10, 11, 13, 14, 15}, {});
    CourseService::getAllBabyTeachers({});
    CourseService::getTeacherStartLevel("5", {});
    CourseService::queryEvaluation(9, 5, 12, {});
    CourseService::getFinishedCourseInfo(7, {});
    CourseService::getOrganizationInfo("12", {});
    CourseService::getCourseByWeek(2026, 10, {});
    app.settle();

    // Writes a call's arguments as one text, with t for text and n for the other non-null values,
    // so "t:12" and "n:12" differ. A repeated or absent call is reported under its method name.
    const auto sent = [this](const char* method) {
        const auto calls = app.server().calls(method);
        EXPECT_EQ(calls.size(), 1u) << method;
        if (calls.empty()) return QString();
        QStringList args;
        for (const Value& arg : calls[0].args.items())
            args.append(QString("%1:%2").arg(arg.isText()   ? "t"
                                             : arg.isNull() ? "null"
                                                            : "n",
                                             arg.toString()));
        return args.join(",");
    };
    EXPECT_EQ(sent("getCourseTask"), "n:1,n:2");
    EXPECT_EQ(sent("getSingleCourseTask"), "n:2,n:7");
    // Both ids change their kind on the way: the organisation 12 becomes text and the teacher "5"
    // a number.
    EXPECT_EQ(sent("getCourseDetail"), "n:2,n:7,t:12,n:5");
    // Baby 2 and user 1 come first, then the diary id, the teacher and the rating, the content and
    // the organisation, and last the five star counts.
    EXPECT_EQ(sent("saveEvaluation"), "n:2,n:1,n:9,n:5,n:4,t:好,t:12,n:10,n:11,n:13,n:14,n:15");
    EXPECT_EQ(sent("getAllBabyTeachers"), "");
    EXPECT_EQ(sent("getTeacherStartLevel"), "n:5");
    EXPECT_EQ(sent("queryEvaluation"), "n:2,n:9,n:5,n:12") << "the organisation as the caller holds it";
    // Here the plan comes before the baby, the reverse of getCourseDetail.
    EXPECT_EQ(sent("getFinishedCourseInfo"), "n:7,n:2");
    EXPECT_EQ(sent("getOrganizationInfo"), "t:12");
    EXPECT_EQ(sent("getCourseByWeek"), "n:2026,n:10,n:2");
    for (const char* method : {"getCourseTask", "saveEvaluation", "getOrganizationInfo"})
        EXPECT_EQ(app.server().lastCall(method).classPath, "kelo.yumo.course.CourseService") << method;
    // The week is asked of another server class than the calls checked above.
    EXPECT_EQ(app.server().lastCall("getCourseByWeek").classPath, "kelo.yumo.course.CourseDao");
    for (const char* method : {"getCourseDetail", "getCourseByWeek"})
        EXPECT_EQ(app.server().lastCall(method).kuid, 0) << method;
}

/// An absent organisation id or content goes as the empty text to the detail and the evaluation, but as null
/// to the stored evaluation's query and to the organisation's page.
TEST_F(CourseServicesJourney, AnAbsentOrganisationTravelsAsEachCallExpects) {
    startLoggedIn();
    app.server().forgetRequests();
    CourseService::getCourseDetail(7, Value(), 5, {});
    // Content, organisation and star counts are left out together; the lines below check that they
    // arrive as empty texts and zeros.
    CourseService::saveEvaluation(0, 5, 4, Value(), Value(), {}, {});
    CourseService::queryEvaluation(0, 5, Value(), {});
    CourseService::getOrganizationInfo(nullptr, {});
    app.settle();
    EXPECT_TRUE(app.server().lastCall("getOrganizationInfo").args[0].isNull());
    const Value detail = app.server().lastCall("getCourseDetail").args;
    // The kind is checked along with the length, since the argument must be text and not null.
    EXPECT_TRUE(detail[2].isText() && detail[2].toString().isEmpty());
    const Value saved = app.server().lastCall("saveEvaluation").args;
    EXPECT_TRUE(saved[5].isText() && saved[5].toString().isEmpty());
    EXPECT_TRUE(saved[6].isText() && saved[6].toString().isEmpty());
    EXPECT_EQ(saved[2], 0) << "diary id 0 is sent as it is";
    EXPECT_EQ(saved[7], 0) << "an absent star count as 0";
    EXPECT_TRUE(app.server().lastCall("queryEvaluation").args[3].isNull());
}

}  // namespace
}  // namespace yumo

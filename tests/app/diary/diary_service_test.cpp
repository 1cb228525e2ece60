/*
 * Checks the diary service from both sides: what it sends to the test server and what it hands
 * back to its caller. A typical test calls the service, lets the application settle so that the
 * request and its answer go through, and then reads the last call by its method name or the reply
 * kept by the fixture. The arguments of a call are told apart only by position, so the tests
 * compare them by index. The rating of independence is worked out from a month's record alone and
 * needs no server.
 */
#include "app/diary/diary_service.h"

#include "platform/value/json.h"
#include "support/app/journey.h"

namespace yumo::diary {
namespace {

using test::Fault;

Record month(int total, int independent, int together) {
    return Record{{"totalNum", total}, {"1", independent}, {"3", together}};
}

TEST(Independence, IsRatedByTheShareOfIndependentWork) {
    // Work done together counts for 0.8 of independent work: (30 + 0.8 * 15) / 60 = 0.7, and (60 +
    // 0.8 * 10) / 80 = 0.85. The cases 0.85 and 0.86 stand on both sides of the limit for the
    // highest rating. A total that is zero or absent gives 0 instead of a division.
    const std::tuple<Value, double, const char*, const char*> cases[] = {
        // the month; the share, its percentage and the rating
        {month(60, 30, 15), 0.7, "70", "中"},
        {month(100, 90, 0), 0.9, "90", "强"},
        {month(40, 40, 0), 1, "100", "弱"},
        {month(100, 50, 0), 0.5, "50", "弱"},
        {month(100, 85, 0), 0.85, "85", "中"},
        {month(100, 86, 0), 0.86, "86", "强"},
        {month(80, 60, 10), 0.85, "85", "中"},
        {month(80, 50, 0), 0.625, "62.5", "中"},
        {month(0, 0, 0), 0, "0", "弱"},
        {Record{{"1", 3}}, 0, "0", "弱"},
        {Value(), 0, "0", "弱"}};
    for (const auto& [map, share, percent, rating] : cases) {
        // Names the month in a failure, since three checks share each case.
        SCOPED_TRACE(testing::PrintToString(map));
        EXPECT_DOUBLE_EQ(DiaryService::getIndependPercent(map), share);
        EXPECT_EQ(DiaryService::getIndependPercent2(map), percent);
        EXPECT_EQ(DiaryService::getIndependResult(map), rating);
    }
}

class Diaries : public test::Journey {
protected:
    Diaries() { startLoggedIn(); }

    // The handler writes into the fixture, which outlives the request; a second answer replaces
    // the first.
    ResultHandler keep() {
        return [this](const Value& result) { reply = result; };
    }
    // Gives the arguments of the latest call only, so a test that calls a method twice must look
    // at the first before it makes the second.
    Value sent(const char* method) { return app.server().lastCall(method).args; }

    Value reply;
};

TEST_F(Diaries, TheStartingConditionSendsNoBoundAndNoFilter) {
    // An open date is an empty text, an unset filter is 0, and the type is a text. The closing 5
    // is the number of entries asked for.
    const Array none{test::demo::babyId, "", "", 0, 0, 0, 0, 0, "", 0, 5};
    DiaryService::loadMemoryDiary(nullptr, keep());
    app.settle();
    // Compared as JSON, so a 0 sent in place of an empty text would be noticed.
    EXPECT_EQ(platform::json::stringify(sent("loadMemoryDiary")), platform::json::stringify(none));
    EXPECT_EQ(ArrayList(reply).length(), 5);

    // The label for everything must travel just like no filter at all, and not as a label looked
    // up in the dictionary.
    const Record everything{{"independId", "全部"},   {"initiativeId", "全部"}, {"date_id", "全部"},
                            {"accompany_id", "全部"}, {"heart_id", "全部"},     {"location_id", "全部"},
                            {"type", "全部"},         {"dateline", nullptr}};
    DiaryService::loadMemoryDiary(everything, {});
    app.settle();
    EXPECT_EQ(platform::json::stringify(sent("loadMemoryDiary")), platform::json::stringify(none));
}

TEST_F(Diaries, FiltersTravelAsDictionaryIdsAndDatesAsServerTexts) {
    const Record condition{{"accompany_id", "爸爸"},
                           {"heart_id", "没有这种心情"},
                           {"independId", "合作"},
                           {"type", "身高"},
                           {"dateline", Record{{"startDate", "2026年13月01日 00:00:00"},
                                               {"endDate", "2026年03月10日 09:08:07"}}}};
    DiaryService::loadMemoryDiary(condition, {});
    app.settle();
    const Value args = sent("loadMemoryDiary");
    EXPECT_EQ(args[1], "") << "a date that cannot be read";
    EXPECT_EQ(args[2], "2026-03-10 09:08:07");
    // The order sent is not that of the condition: independence stands at 3, the companion at 6,
    // the mood at 7 and the type at 8.
    EXPECT_EQ(args[3], 3);
    EXPECT_EQ(args[6], 2);
    EXPECT_EQ(args[7], 0) << "a label that the dictionary does not hold";
    EXPECT_EQ(args[8], "身高");
}

TEST_F(Diaries, AnExecutionIsTaggedBeforeItsEntryIsAsked) {
    const Record task{{"id", 1}}, homework{{"id", 2}};
    // The number before the handler chooses the kind: 1 asks for the entry of a task, 3 for that
    // of a homework.
    DiaryService::getMemorDiary(task, 7, 1, {});
    DiaryService::getMemorDiary(homework, 7, 3, {});
    // Read before the application settles, so the tag must already be on the caller's own record
    // when the call returns.
    EXPECT_EQ(task["tag"], "任务");
    EXPECT_EQ(homework["tag"], "作业");
    app.settle();
    EXPECT_EQ(sent("getTaskDiary")[0]["id"], 1);
    EXPECT_EQ(sent("getWorkDiary")[0]["id"], 2);
    EXPECT_EQ(sent("getWorkDiary")[1], 7);
}

TEST_F(Diaries, TheFeedSendsItsPicksAsAList) {
    DiaryService::loadPublicDiary("", nullptr, keep(), {});
    app.settle();
    const Value args = sent("loadPublicDiary");
    // The picks were given as an empty text, but the server must still get a list.
    EXPECT_TRUE(args[1].isList());
    EXPECT_EQ(args[2], 10);
    EXPECT_EQ(ArrayList(reply).length(), 10);

    DiaryService::loadPublicDiaryForPullDown(keep(), {});
    app.settle();
    // Pulling down sends a single argument under the same method name, unlike the call for a
    // further page.
    EXPECT_EQ(sent("loadPublicDiary").size(), 1);
    EXPECT_EQ(reply.size(), 2) << "the picks and the first page";
}

TEST_F(Diaries, TheFeedHandsALostConnectionToItsCaller) {
    bool unreachable = false;
    app.server().setDown(true);
    // The second handler takes the lost connection, and the service then shows no alert of its
    // own.
    DiaryService::loadPublicDiaryForPullDown(keep(), [&] { unreachable = true; });
    app.settle();
    EXPECT_TRUE(unreachable);
    EXPECT_EQ(app.alertText(), "");
}

TEST_F(Diaries, AQuickDiarySendsItsAnswersInTheServersOrder) {
    // Fields not set here keep their defaults and still take up their places, which is why the
    // mood lands at 14 and the lazy mark at 15.
    DiaryService::Recall recall;
    recall.content = "今天";
    recall.isPublic = 1;
    recall.files = "a,b";
    recall.action_id = 4;
    recall.heart_id = 2;
    recall.isLazy = true;
    DiaryService::saveRecall(recall, keep());
    app.settle();
    const Value args = sent("saveRecall");
    EXPECT_EQ(args[0], test::demo::userId);
    EXPECT_EQ(args[4], "今天");
    EXPECT_EQ(args[6], 1);
    EXPECT_EQ(args[8], 4);
    EXPECT_EQ(args[14], 2);
    EXPECT_EQ(args[15], true);
    EXPECT_TRUE(reply["id"].toInt() > 0);
}

TEST_F(Diaries, AMonthIsAskedForByItsThirtyFirstAtMidnight) {
    // The text names the last day of the month and the hour 24. The two months have different
    // totals, 120 and 15, so an answer for the wrong one would show.
    DiaryService::getIndependAnalysisData("2026-01-31 24:00:00", keep());
    app.settle();
    EXPECT_EQ(reply["independMap"]["totalNum"], 120);
    EXPECT_EQ(DiaryService::getIndependResult(reply["independMap"]), "强");
    DiaryService::getIndependAnalysisData("2026-03-31 24:00:00", keep());
    app.settle();
    EXPECT_EQ(reply["independMap"]["totalNum"], 15);
    EXPECT_EQ(DiaryService::getIndependResult(reply["independMap"]), "弱");
}

TEST_F(Diaries, ActivitiesAreAskedOnceUntilLogout) {
    app.server().always("getActiveList",
                        Fault::data(ArrayList(Array{Record{{"kuid", 4}, {"name", "游泳"}}})));
    DiaryService::getActiveList(keep());
    app.settle();
    // The second request is met from the list already held, so the server still counts one call.
    DiaryService::getActiveList(keep());
    app.settle();
    EXPECT_EQ(app.server().calls("getActiveList").size(), 1u);
    // The caller gets the names, while the ids stay with the service for the lookups below.
    EXPECT_EQ(ArrayList(reply).join(","), "游泳");
    EXPECT_EQ(DiaryService::getActiveId("游泳"), 4);
    // An unknown or empty name gives 0 and an unknown id gives an empty text, so neither lookup
    // fails.
    EXPECT_EQ(DiaryService::getActiveId(""), 0);
    EXPECT_EQ(DiaryService::getActiveLabel(4), "游泳");
    EXPECT_EQ(DiaryService::getActiveLabel(5), "");

    // Leaving drops the held list: the name is no longer found, and the next request goes to the
    // server again.
    DiaryService::exit();
    EXPECT_EQ(DiaryService::getActiveId("游泳"), 0);
    DiaryService::getActiveList(keep());
    app.settle();
    EXPECT_EQ(app.server().calls("getActiveList").size(), 2u);
}

}  // namespace
}  // namespace yumo::diary

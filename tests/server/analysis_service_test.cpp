/*
 * Checks the figures that the user service derives from a baby's records, mostly by comparing
 * chosen keys of an answer with exact JSON. The fixture names the service once, so call and
 * refusal need just a method and its arguments. The demo data supplies the totals, and tests that
 * need another situation add rows, babies or diaries before they ask.
 */
#include "server/replies.h"

namespace test {
namespace {

class AnalysisServiceTest : public ServiceTest {
protected:
    AnalysisServiceTest() : ServiceTest("kelo.yumo.user.UserService") {}
};

TEST_F(AnalysisServiceTest, TheOverviewAddsUpTheBabysRecords) {
    const Value data = call("getCurrentAnalysisData", {demo::olderBabyId, true});
    EXPECT_EQ(keysOf(data, {"growthValue", "level", "currentWeekGrowthValue", "currentMonthGrowthValue",
                            "myGrowthValuePercent", "peerGrowthValuePercent"}),
              R"({"growthValue":335,"level":5,"currentWeekGrowthValue":45,"currentMonthGrowthValue":195,)"
              R"("myGrowthValuePercent":"139%","peerGrowthValuePercent":"0%"})");
    // In accompanyNumArr seven counts are followed by the index of the largest: 5 stands at index
    // 1, so the list ends in 1. The total of independMap is the sum 6 + 0 + 4 = 10.
    EXPECT_EQ(keysOf(data, {"scoreNumArr", "accompanyNumArr", "accompanyNumArr2", "independMap"}),
              R"({"scoreNumArr":[6,4,1,0,"A"],"accompanyNumArr":[1,5,3,0,2,0,0,1],)"
              R"("accompanyNumArr2":[0,4,3,0,2,0,0],"independMap":{"1":6,"2":0,"3":4,"totalNum":10}})");
}

TEST_F(AnalysisServiceTest, BabiesOfAnAgeAreComparedWithEachOther) {
    const QDateTime birthday =
        server.sql("SELECT birthday FROM babies WHERE id = ?", {demo::olderBabyId})[0]["birthday"].toDate();
    server.sql(
        "INSERT INTO babies (id, bname, birthday, sex, portrait, regdate) VALUES (900, '同龄', ?, 1, '', ?)",
        {birthday.addMonths(2), now()});
    server.sql("INSERT INTO growth_awards VALUES (900, 100, ?), (900, 50, ?)", {now().addMonths(-1), now()});
    // The same call expects 0% in the test before. The baby inserted as 900, two months younger
    // and with awards of its own, makes the difference.
    EXPECT_EQ(call("getCurrentAnalysisData", {demo::olderBabyId, true})["peerGrowthValuePercent"], "50%");
}

TEST_F(AnalysisServiceTest, ANewBabyHasNothingToShow) {
    const Value baby = call("addBaby", {demo::userId, "果果", "2026-01-01", 1, 1, ""});
    // level is asked for but missing from the expected text: keysOf passes over a key that the
    // answer lacks, so this also checks its absence.
    EXPECT_EQ(keysOf(call("getCurrentAnalysisData", {baby["id"], false}),
                     {"level", "myGrowthValuePercent", "scoreNumArr", "accompanyNumArr"}),
              R"({"myGrowthValuePercent":"0%","scoreNumArr":[],"accompanyNumArr":[0,0,0,0,0,0,0,0]})");
}

TEST_F(AnalysisServiceTest, ADiaryWithoutACaregiverDoesNotOutweighOneWithHim) {
    const Value baby = call("addBaby", {demo::userId, "果果", "2026-01-01", 1, 1, ""});
    const auto saveDiary = [&](int accompanyId) {
        server.call(
            "kelo.yumo.diary.DiaryService", "saveRecall",
            {demo::userId, baby["id"], 2, 0, "一篇", "", 0, "", 0, 0, 0, accompanyId, 0, 0, 0, false});
    };
    saveDiary(0);
    saveDiary(2);
    const auto mostOften = [&] {
        const Value counts = call("getCurrentAnalysisData", {baby["id"], false})["accompanyNumArr"];
        return counts[counts.size() - 1];
    };
    // Index 0, no caregiver, and index 2 have one diary each, and the tie goes to 2. One more
    // diary for 0 then wins by 2 to 1.
    EXPECT_EQ(mostOften(), 2);
    saveDiary(0);
    EXPECT_EQ(mostOften(), 0);
}

TEST_F(AnalysisServiceTest, TheListsAreNamedAfterTheTrait) {
    const char* january = "2026-01-31 24:00:00";
    // The second argument becomes the prefix of both list names, here heartNumArr and
    // heartNumArr2; the unknown "baby" is refused below.
    EXPECT_EQ(
        platform::json::stringify(call("getAnalysisData", {"心理情绪", "heart", demo::babyId, january})),
        R"({"heartNumArr":[1,50,20,40,0,10,0,1],"heartNumArr2":[0,0,0,0,0,0,0]})");
    EXPECT_EQ(refusal("getAnalysisData", {"陪伴人", "baby", demo::babyId, january}), "参数错误");

    const Value thisMonth =
        call("getAnalysisData", {"陪伴人", "accompany", demo::babyId, "2026-03-31 24:00:00"});
    EXPECT_EQ(thisMonth["accompanyNumArr"][1], 7);
    EXPECT_EQ(thisMonth["accompanyNumArr"][7], 1);
}

}  // namespace
}  // namespace test

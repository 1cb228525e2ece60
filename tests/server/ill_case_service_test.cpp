/*
 * Saves illnesses with their medicines, follow-up visits and cure dates, and reads them back
 * through queryIllCase and the memory timeline. addCases serves for both cases and visits: a
 * parent id of 0 opens a case, and the id of a case adds a visit to it. The tests therefore take
 * an id from an earlier reply before they add a visit or set a cure date.
 */
#include "platform/value/json.h"
#include "server/service_test.h"

namespace test {
namespace {

using platform::json::stringify;

class IllCaseServiceTest : public ServiceTest {
protected:
    IllCaseServiceTest() : ServiceTest("kelo.yumo.health.illcase.IllCaseService") {}

    static Array arguments(const Value& parentId, const char* title, const Array& pills = {},
                           int babyId = demo::babyId) {
        return {parentId, title, "2026-03-10 00:00:00", "a,b", babyId, demo::userId, "", List(pills)};
    }

    Value cases() { return call("queryIllCase", {demo::babyId}); }
};

TEST_F(IllCaseServiceTest, ACaseKeepsItsVisitsAndMedicines) {
    const Record pill{{"name", "糖浆"},
                      {"qualityTime", "2027年01月01日"},
                      {"notes", "<5ml"},
                      {"files", "c"},
                      {"dateline", "2026-03-11 10:19:00"}};
    const int earlierCases = cases().size();

    const Value saved = call("addCases", arguments(0, "感冒", {pill}));
    EXPECT_EQ(saved["tableName"], "yumo_ill_case");
    EXPECT_EQ(saved["dateline"].toDate(), now());
    EXPECT_EQ(saved["illTime"].toDate(), QDate(2026, 3, 10).startOfDay());
    EXPECT_TRUE(saved["records"].isList());
    const Value visit = call("addCases", arguments(saved["id"], ""));

    // The visit went into the records of its case, so two calls to addCases add one case.
    ASSERT_EQ(cases().size(), earlierCases + 1);
    const Value loaded = cases()[0];
    EXPECT_EQ(loaded["title"], "感冒");
    EXPECT_EQ(loaded["files"], "a,b");
    EXPECT_TRUE(loaded["pills"].isList());
    // Compares all fields at once as JSON, so a reformatted date or an escaped "<" would show.
    EXPECT_EQ(stringify(loaded["pills"][0]), stringify(pill));
    ASSERT_EQ(loaded["records"].size(), 1);
    EXPECT_EQ(loaded["records"][0]["id"], visit["id"]);
    EXPECT_TRUE(loaded["records"][0]["pills"].isList());
}

TEST_F(IllCaseServiceTest, TheCureDateCanBeSetAndTakenBack) {
    const Value id = call("addCases", arguments(0, "感冒"))["id"];
    EXPECT_EQ(cases()[0]["endTime"], "");
    // The empty text comes second because it has to clear a date that is set; sent first, it would
    // change nothing.
    for (const char* cureDate : {"2026年03月12日", ""}) {
        call("updateCureTime", {cureDate, id, demo::babyId});
        EXPECT_EQ(cases()[0]["endTime"], cureDate);
    }
    EXPECT_EQ(refusal("updateCureTime", {"明天", id, demo::babyId}), "参数错误");
}

TEST_F(IllCaseServiceTest, CasesButNotVisitsOpenFromTheMemoryTimeline) {
    constexpr const char* kDiaryService = "kelo.yumo.diary.DiaryService";
    const Value entries =
        server.call(kDiaryService, "loadMemoryDiary", {demo::babyId, "", "", 0, 0, 0, 0, 0, "病历卡", 0, 5});
    // The demo data holds a visit too, so equal counts mean that visits get no entry of their own.
    ASSERT_EQ(entries.size(), cases().size());
    EXPECT_EQ(entries[0]["title"], "幼儿急疹");

    EXPECT_EQ(stringify(server.call(kDiaryService, "getOneDiary", {entries[0], demo::babyId})),
              stringify(cases()[0]));
    EXPECT_EQ(server.call(kDiaryService, "getOneDiary", {entries[0], demo::olderBabyId}), nullptr);
}

TEST_F(IllCaseServiceTest, OnlyTheBabysOwnCasesTakeVisitsAndCureDates) {
    const Value illness = cases()[0];
    EXPECT_EQ(refusal("addCases", arguments(illness["id"], "", {}, demo::olderBabyId)), "病历不存在");
    // The id of a visit does not count as a case, so visits cannot be nested.
    EXPECT_EQ(refusal("addCases", arguments(illness["records"][0]["id"], "")), "病历不存在");
    EXPECT_EQ(refusal("updateCureTime", {"", illness["id"], demo::olderBabyId}), "病历不存在");
    EXPECT_EQ(refusal("addCases", arguments(0, "感冒", {}, demo::olderBabyId + 1)), "宝贝不存在");
    // An empty title is accepted for a visit but refused for a new case.
    EXPECT_EQ(refusal("addCases", arguments(0, "")), "参数错误");
}

}  // namespace
}  // namespace test

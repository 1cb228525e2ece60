/*
 * Pushes texts, configuration entries, babies, daily adds and histories to the server's bounds and
 * checks the messages that refuse what goes beyond. Large counts are reached by writing rows
 * straight into the database, so that the calls under test only have to take the last step. The
 * row numbers are worked out from the standin constants, so the tests move along with a changed
 * bound.
 */
#include "server/model/limits.h"

#include "platform/amf3/amf3.h"
#include "server/replies.h"

namespace test {
namespace {

using standin::kLongestFileList;
using standin::kLongestName;
using standin::kLongestNote;
using standin::kLongestStory;

/// A call that takes a text, which its screen lets grow to `longest` characters.
struct TextCall {
    const char* classPath;
    const char* methodName;
    // Puts the text into the argument under test and fills the others with values that the service
    // accepts, so that the length alone decides.
    std::function<Array(const QString& text)> args;
    int longest;
    const char* message;
};

constexpr const char* kUserService = "kelo.yumo.user.UserService";
constexpr const char* kDiaryService = "kelo.yumo.diary.DiaryService";
constexpr const char* kConfig = "kelo.framework.system.Config";
constexpr const char* kTooMany = "今天添加的记录太多了，请明天再试！";

class LimitsTest : public ServiceTest {
protected:
    LimitsTest() : ServiceTest(kUserService) {}

    // Gives the error text of the reply, or an empty text if the call went through, so one
    // comparison covers both outcomes. Unlike refusal, it can address a service other than the
    // fixture's.
    QString refusalOf(const char* classPath, const char* methodName, const Array& args) {
        return server.reply(classPath, methodName, args)["error"].toString();
    }

    static Array diary(const QString& content, const QString& files = {}) {
        return {demo::userId, demo::babyId, 14, 0, content, "", 0, files, 0, 0, 0, 0, 0, 0, 0, false};
    }
};

TEST_F(LimitsTest, FreeTextsAreRefusedOnlyBeyondWhatTheirScreensHold) {
    const Value event = server.sql("SELECT event_id FROM events ORDER BY releaseTime DESC")[0]["event_id"];
    const Value pill = Record{{"name", "糖浆"}, {"notes", ""}};
    const std::vector<TextCall> calls{
        {kDiaryService, "saveRecall", [](const QString& text) { return diary(text); }, kLongestStory,
         "日记内容过长！"},
        {kDiaryService, "saveRecall", [](const QString& text) { return diary("日记", text); },
         kLongestFileList, "图片过多！"},
        {"kelo.yumo.event.EventService", "join",
         [&](const QString& text) {
             return Array{event, demo::babyId, demo::userId, "小王", "13800138000", 2, text};
         },
         kLongestNote, "备注过长！"},
        {"kelo.yumo.course.CourseService", "saveEvaluation",
         [](const QString& text) {
             return Array{demo::babyId, demo::userId, 0, 1, 5, text, "", 5, 5, 5, 5, 5};
         },
         kLongestNote, "评价内容过长！"},
        {"kelo.yumo.health.illcase.IllCaseService", "addCases",
         [](const QString& text) { return Array{0, text, "", "", demo::babyId, demo::userId, "", nullptr}; },
         kLongestName, "病名过长！"},
        {"kelo.yumo.health.illcase.IllCaseService", "addCases",
         [&](const QString& text) {
             pill.set("notes", text);
             return Array{0, "感冒", "", "", demo::babyId, demo::userId, "", List(Array{pill})};
         },
         kLongestNote, "备注过长！"},
        {kUserService, "saveUserInfoProperty",
         [](const QString& text) {
             return Array{demo::userId, "address", text};
         },
         kLongestName, "内容过长！"},
        {kUserService, "addBaby",
         [](const QString& text) { return Array{demo::userId, text, "2026-02-01", 1, 1, ""}; }, kLongestName,
         "宝贝小名过长！"},
        {kConfig, "addConfigForFlash",
         [](const QString& text) {
             // Names the entry after the length of its note, so the two lengths tried do not share
             // a name.
             return Array{Array{QString::number(text.size()), 1, text}};
         },
         kLongestNote, "备注过长！"},
    };
    for (const TextCall& named : calls) {
        SCOPED_TRACE(named.methodName);
        // This character takes three bytes in UTF-8: a limit that counted bytes would refuse the
        // text at a third of the length.
        EXPECT_EQ(refusalOf(named.classPath, named.methodName, named.args(QString(named.longest, u'长'))),
                  "");
        EXPECT_EQ(refusalOf(named.classPath, named.methodName, named.args(QString(named.longest + 1, u'长'))),
                  named.message);
    }
}

TEST_F(LimitsTest, ConfigurationEntriesAreBoundedInSizeAndNumber) {
    const Value standards = server.sql("SELECT boxed_value FROM configs")[0]["boxed_value"];
    EXPECT_LT(platform::amf3::encode(standards).size(), standin::kLargestConfigValue / 4)
        << "the entry that the app reads fits with room to spare";
    // AMF3 takes one byte for each of these characters, plus a type marker and a length, so the
    // value ends up just beyond the bound.
    const QString huge(standin::kLargestConfigValue, 'x');
    EXPECT_EQ(refusalOf(kConfig, "addConfigForFlash", Array{Array{"大", huge, ""}}), "配置的值过大！");
    EXPECT_EQ(refusalOf(kConfig, "updateConfigForFlash", Array{Array{"身高体重标准表", huge}}),
              "配置的值过大！");

    // The numbers run from 2 to kMostConfigs: a limit of 5 would give entry2 to entry5, four rows
    // that reach the limit together with the entry already there.
    server.sql(R"(
        WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
        INSERT INTO configs (name) SELECT 'entry' || i FROM n)",
               {standin::kMostConfigs});
    EXPECT_EQ(refusalOf(kConfig, "addConfigForFlash", Array{Array{"再一个", 1, ""}}), "配置数量已达上限！");
    // Updating an entry needs no new row, so it still works when the table is full.
    EXPECT_EQ(server.call(kConfig, "addOrUpdateConfigForFlash", Array{Array{"entry2", 2}}), true);
}

TEST_F(LimitsTest, AUserHasAHandfulOfBabies) {
    const Array baby{demo::userId, "果果", "2026-02-01", 1, 1, ""};
    for (int babies = server.login()["babys"].size(); babies < standin::kMostBabies; ++babies)
        call("addBaby", baby);
    EXPECT_EQ(refusal("addBaby", baby), "宝贝数量已达上限！");
    EXPECT_EQ(server.login()["babys"].size(), standin::kMostBabies);
}

TEST_F(LimitsTest, EachKindOfRecordCountsForTheDailyAllowance) {
    // Counts as the first add of the day; the rows inserted below start at 2 to make up the rest.
    const Value diaryId = server.call(kDiaryService, "saveRecall", diary("日记"))["id"];
    const std::vector<std::tuple<const char*, const char*, Array>> adds{
        {kDiaryService, "saveRecall", diary("又一篇")},
        {"kelo.yumo.comment.CommentService",
         "saveComments",
         {diaryId, demo::userId, demo::babyId, 14, 0, "好"}},
        {"kelo.yumo.health.HealthService",
         "addHeightWeightRecord",
         {demo::userId, demo::babyId, 1, 75, "2026-03-11 00:00:00", "2025-01-05"}},
        {"kelo.yumo.health.illcase.IllCaseService",
         "addCases",
         {0, "感冒", "", "", demo::babyId, demo::userId, "", nullptr}},
        {kUserService, "addBaby", {demo::userId, "果果", "2026-02-01", 1, 1, ""}},
        {kConfig, "addConfigForFlash", Array{Array{"新的", 1, ""}}},
    };
    server.sql(R"(
        WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
        INSERT INTO adds SELECT ?, ? FROM n)",
               {standin::kMostAddsPerDay, demo::userId, now()});
    // The rows in adds name a user and a time but no kind, so one used-up allowance stops all six
    // methods.
    for (const auto& [classPath, methodName, args] : adds) {
        EXPECT_EQ(refusalOf(classPath, methodName, args), kTooMany) << methodName;
    }
    server.login(demo::otherPhone);
    EXPECT_EQ(
        refusalOf(kDiaryService, "saveRecall",
                  {kStrangerUserId, kStrangerBabyId, 14, 0, "别家的", "", 0, "", 0, 0, 0, 0, 0, 0, 0, false}),
        "")
        << "another user's allowance";

    server.login();
    // A full day later the earlier adds no longer count, and the six calls fit into the new
    // allowance.
    passSeconds(24 * 60 * 60);
    for (const auto& [classPath, methodName, args] : adds) {
        EXPECT_EQ(refusalOf(classPath, methodName, args), "") << methodName;
    }
}

TEST_F(LimitsTest, AHistoryHoldsItsNewestEntries) {
    // The recursion goes on while i is at most the limit, so it ends one past it: a limit of 3
    // gives 4 rows. They lie 1000 ms apart and after now, which puts the newest at now plus limit
    // + 1 seconds.
    server.sql(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i <= ?)
        INSERT INTO measurements (baby_id, type, value, dateline) SELECT 1, 1, 70, ? + i * 1000 FROM n)",
               {standin::kLongestHistory, now()});
    const Value heights = server.call("kelo.yumo.health.HealthService", "getHeightWeightRecords",
                                      {demo::userId, demo::babyId, 1, "2025-01-05"});
    EXPECT_EQ(heights.size(), standin::kLongestHistory);
    EXPECT_EQ(heights[0]["dateline"].toDate(), now().addSecs(standin::kLongestHistory + 1));

    constexpr const char* kIllCases = "kelo.yumo.health.illcase.IllCaseService";
    server.sql(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i <= ?)
        INSERT INTO ill_cases (baby_id, title, illTime, pills, dateline) SELECT 1, '感冒', ? + i, ?, ? FROM n)",
               {standin::kMostIllCases, now(), List(), now()});
    const Value cases = server.call(kIllCases, "queryIllCase", {demo::babyId});
    ASSERT_EQ(cases.size(), standin::kMostIllCases);

    const Array visit{cases[0]["id"], "", "", "", demo::babyId, demo::userId, "", nullptr};
    // Each visit also uses up one of the day's adds, so kMostVisits has to stay below
    // kMostAddsPerDay for the later calls to pass.
    for (int visits = 0; visits < standin::kMostVisits; ++visits) server.call(kIllCases, "addCases", visit);
    EXPECT_EQ(refusalOf(kIllCases, "addCases", visit), "复诊记录过多！");

    const auto withPills = [&](int count) {
        Array pills;
        for (int pill = 0; pill < count; ++pill) {
            // The number keeps the notes distinct, so AMF3 cannot send them as references to one
            // string. With up to two digits a note stays within kLongestNote, which holds for up
            // to 100 pills.
            pills.append(Record{{"name", "糖浆"},
                                {"notes", QString::number(pill) + QString(kLongestNote - 2, u'长')}});
        }
        return Array{0, "感冒", "", "", demo::babyId, demo::userId, "", List(pills)};
    };
    EXPECT_EQ(refusalOf(kIllCases, "addCases", withPills(2)), "");
    // The count is still allowed here, but the notes are too long taken together.
    EXPECT_EQ(refusalOf(kIllCases, "addCases", withPills(standin::kMostPills)), "药品信息过多！");
    // This list breaks both bounds, yet the message names the count, which is therefore checked
    // first.
    EXPECT_EQ(refusalOf(kIllCases, "addCases", withPills(standin::kMostPills + 1)), "药品过多！");
}

}  // namespace
}  // namespace test

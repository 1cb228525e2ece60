/*
 * Saves diaries and reads them back through the timeline of one baby, the public feed and the
 * details of a single entry. Both lists are paged by date: allPages hands the last entry of a page
 * to a lambda, which asks for the entries before its dateline. Some results are compared with
 * direct queries of the database, so that an entry lost or repeated between pages shows up in the
 * counts.
 */
#include <algorithm>
#include <functional>

#include "server/replies.h"

namespace test {
namespace {

class DiaryServiceTest : public ServiceTest {
protected:
    DiaryServiceTest() : ServiceTest("kelo.yumo.diary.DiaryService") {}

    /// With activity 7, place 6, duration 5, companion 4, initiative 2, independence 3 and mood 1.
    Value save(const QString& content, int isPublic, const QString& files) {
        // The answers run from 1 to 7 without repeating, so a filter that reads the wrong column
        // cannot match by chance.
        return call("saveRecall", {demo::userId, demo::babyId, 14, 0, content, "湖北省武汉市江汉区", isPublic,
                                   files, 7, 6, 5, 4, 2, 3, 1, false});
    }

    Value timeline(const QString& kind, const QString& endDate = {}) {
        // The zeros and the empty texts leave the filters unset; the last argument is the page
        // size, 5.
        return call("loadMemoryDiary", {demo::babyId, "", endDate, 0, 0, 0, 0, 0, kind, 0, 5});
    }

    Array wholeTimeline(const QString& kind) {
        return allPages([&](const Value& last) { return timeline(kind, dateText(last["dateline"])); });
    }
};

TEST_F(DiaryServiceTest, ASavedDiaryHeadsTheTimelineAndIfPublicTheFeed) {
    // Read before the saves. Two diaries are kept and the empty one is refused, and the value goes
    // up by 10 in all.
    const int growth = server.login()["babys"][0]["growthValue"].toInt();
    const Value shared = save("公开的", 1, "a");
    const Value kept = save("不公开的", 0, "");
    EXPECT_TRUE(save("", 0, "").isNull());

    // taskName and sid are asked for but not expected, so a plain diary must lack them.
    EXPECT_EQ(
        keysOf(shared, {"type", "praiseNum", "commentNum", "accompany_id", "location", "taskName", "sid"}),
        R"({"type":0,"praiseNum":0,"commentNum":0,"accompany_id":4,"location":"湖北省武汉市江汉区"})");
    EXPECT_EQ(server.login()["babys"][0]["growthValue"], growth + 10);
    EXPECT_EQ(timeline("")[0]["id"], kept["id"]);
    EXPECT_EQ(timeline("")[0]["tableName"], "yumo_baby_diary");
    // Index 0 of the feed's answer holds the picks and index 1 the page. The private diary was
    // saved later, yet the public one heads the page.
    EXPECT_EQ(call("loadPublicDiary", {10})[1][0]["id"], shared["id"]);
}

TEST_F(DiaryServiceTest, TheTimelinePagesNewestFirstAndFiltersByKind) {
    EXPECT_EQ(timeline("").size(), 5);
    const Array entries = wholeTimeline("");
    // Looks for a neighbour that is as old as or newer than the entry before it. Finding none
    // means that the times strictly fall, so paging by date cannot repeat an entry.
    EXPECT_EQ(std::ranges::adjacent_find(entries, std::less_equal(),
                                         [](const Value& entry) { return entry["dateline"].toNumber(); }),
              entries.end());
    // The timeline mixes entries of several tables, so just those from the diary table are
    // compared with its rows.
    EXPECT_EQ(pluck(entries, "tableName").count("yumo_baby_diary"),
              server.sql("SELECT id FROM diaries WHERE baby_id = ?", {demo::babyId}).size());

    EXPECT_EQ(pluck(timeline("日记"), "type"), QStringList(5, "0"));
    for (const Value& entry : wholeTimeline("任务")) EXPECT_TRUE(entry.has("taskName"));
    EXPECT_FALSE(pluck(timeline("身高"), "tableName").contains("yumo_baby_diary"));
    EXPECT_EQ(refusal("loadMemoryDiary", {demo::babyId, "", "昨天", 0, 0, 0, 0, 0, "", 0, 5}),
              "日期格式错误");
}

TEST_F(DiaryServiceTest, EachTimelineFilterReadsItsOwnChoice) {
    const Value diary = save("七个回答", 0, "");
    // Pairs the position of an argument in loadMemoryDiary with the answer given by save: position
    // 3 filters by independence 3, position 9 by place 6.
    const std::pair<int, int> choiceByArgument[] = {{3, 3}, {4, 2}, {5, 5}, {6, 4}, {7, 1}, {9, 6}};
    for (const auto& [argument, choice] : choiceByArgument) {
        // Built anew for each pair, so that the choice set for one filter does not stay in the
        // next call.
        const Array args{demo::babyId, "2026-03-11 10:20:00", "", 0, 0, 0, 0, 0, "", 0, 5};
        args.items()[argument] = choice;
        EXPECT_EQ(call("loadMemoryDiary", args)[0]["id"], diary["id"]) << argument;
        args.items()[argument] = choice + 1;
        // One more than the stored answer must find nothing; otherwise a filter that is ignored
        // would pass the check above.
        EXPECT_EQ(call("loadMemoryDiary", args).size(), 0) << argument;
    }
}

TEST_F(DiaryServiceTest, AnExecutionsDetailsAreAlsoItsTask) {
    const Array entries = wholeTimeline("任务");
    const Value entry = entries[static_cast<int>(pluck(entries, "taskName").indexOf("形状找家"))];
    // Alters the entry that is sent, not the stored one. The details below still show
    // demo-photo-blocks, so they come from the server's record and not from the caller.
    entry.set("files", Array{"qiniu:shown"});

    const Value details = call("getOneDiary", {entry, demo::babyId});
    EXPECT_EQ(details["id"], entry["id"]);
    EXPECT_EQ(keysOf(details, {"tag", "sid", "bname", "files", "executeNum", "cycle_daysnum", "state"}),
              R"({"tag":"任务","sid":2,"bname":"豆豆","files":"demo-photo-blocks","executeNum":2,)"
              R"("cycle_daysnum":5,"state":"进行中"})");
    // The details list the executions of the task, among them the entry itself. The two executions
    // also account for the scores, one B and one C.
    EXPECT_EQ(details["diarys"][1]["id"], entry["id"]);
    EXPECT_EQ(details["comments"][0]["children"].size(), 1);

    EXPECT_EQ(call("getTaskDiary", {entry, demo::babyId})["tableName"], "yumo_baby_diary");
    EXPECT_EQ(refusal("getOneDiary", {entry, kStrangerBabyId}), "宝贝不存在");
    EXPECT_EQ(platform::json::stringify(call("getScoreLevelNum", {demo::babyId, entry["task_id"]})),
              R"([{"score":"B","num":1},{"score":"C","num":1}])");
    EXPECT_EQ(pluck(call("loadPartnerDiary", {entry["task_id"], demo::babyId}), "bname"),
              QStringList(2, "小米"));
}

TEST_F(DiaryServiceTest, TheFeedShowsEveryPublicDiaryOnce) {
    const Value first = call("loadPublicDiary", {10});
    ASSERT_TRUE(first.isArray() && first[0].isList() && first[1].isList());
    EXPECT_EQ(first[0].size(), 4);
    EXPECT_EQ(first[1].size(), 10);

    const Array pickIds;
    for (const Value& diary : first[0].items()) pickIds.append(diary["id"]);
    const Array cards = allPages([&](const Value& last) {
        // The first page came with the picks. Later calls pass the ids of the picks, so that these
        // are not shown again among the cards, and answer with the cards alone.
        return last.isAbsent() ? first[1]
                               : call("loadPublicDiary", {dateText(last["dateline"]), List(pickIds), 10});
    });
    QStringList ids = pluck(cards, "id") + pluck(first[0], "id");
    EXPECT_EQ(ids.size(), server.sql("SELECT id FROM diaries WHERE isPublic").size());
    // removeDuplicates returns how many it removed. With the equal count above, 0 means that each
    // public diary appeared exactly once.
    EXPECT_EQ(ids.removeDuplicates(), 0);
    EXPECT_FALSE(pluck(cards, "files").contains(""));
}

TEST_F(DiaryServiceTest, PraiseCountsUpAndNeverBelowZero) {
    const Value diary = save("你好", 1, "a");
    // The flag true takes a praise back, which fails at a count of zero; false gives one. An
    // unknown diary answers false as well.
    EXPECT_EQ(call("praise", {diary["id"], true}), false);
    EXPECT_EQ(call("praise", {diary["id"], false}), true);
    EXPECT_EQ(call("getOneDiary", {diary, demo::babyId})["praiseNum"], 1);
    EXPECT_EQ(call("praise", {0, false}), false);
}

TEST_F(DiaryServiceTest, IndependenceIsCountedByTheMonthThatTheEndDateNames) {
    const auto counts = [this](const char* endDate) {
        return platform::json::stringify(
            call("getIndependAnalysisData", {demo::babyId, endDate})["independMap"]);
    };
    EXPECT_EQ(counts("2026-01-31 24:00:00"), R"({"1":90,"2":10,"3":20,"totalNum":120})");
    // November has 30 days, yet this text names the month and gives zeros instead of an error.
    EXPECT_EQ(counts("2025-11-31 24:00:00"), R"({"1":0,"2":0,"3":0,"totalNum":0})");
}

}  // namespace
}  // namespace test

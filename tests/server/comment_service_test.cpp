/*
 * Saves comments on diaries and reads them back as trees, as lists over several diaries and as
 * refusals. The fixture writes the diaries through the diary service and comments through its own.
 * The demo user comments with say, which also moves the clock, and the second account with
 * strangerSays, which changes the login and restores it, so the calls that follow run as the demo
 * user again.
 */
#include "server/replies.h"

namespace test {
namespace {

constexpr const char* kDiaryService = "kelo.yumo.diary.DiaryService";

class CommentServiceTest : public ServiceTest {
protected:
    CommentServiceTest() : ServiceTest("kelo.yumo.comment.CommentService") {}

    Value writeDiary(int isPublic) {
        return server.call(
            kDiaryService, "saveRecall",
            {demo::userId, demo::babyId, 14, 0, "日记", "", isPublic, "a", 0, 0, 0, 0, 0, 0, 0, false});
    }

    Value say(const Value& diary, const Value& parentId, const QString& text) {
        // A second between comments gives them different times, on which the order and the end
        // date of the lists in these tests depend. strangerSays does not move the clock.
        passSeconds(1);
        return call("saveComments", {diary["id"], demo::userId, demo::babyId, 14, parentId, text});
    }

    Value strangerSays(const Value& diary, const Value& parentId, const QString& text) {
        server.login(demo::otherPhone);
        const Value comment =
            call("saveComments", {diary["id"], kStrangerUserId, kStrangerBabyId, 15, parentId, text});
        // Logging in again has to come before the return, or the next call of the test would still
        // run as the other account.
        server.login();
        return comment;
    }
};

TEST_F(CommentServiceTest, RepliesNestAndOnlyTopLevelCommentsCount) {
    const Value diary = writeDiary(1);
    // A parent of 0 makes a top-level comment. The tree becomes 一 with the children <b>hi</b> and
    // 四, 三 below <b>hi</b>, and 五 beside 一. Five comments are stored, but commentNum is 2.
    const Value top = strangerSays(diary, 0, "一");
    const Value reply = say(diary, top["id"], "<b>hi</b>");
    strangerSays(diary, reply["id"], "三");
    say(diary, top["id"], "四");
    say(diary, 0, "五");
    EXPECT_EQ(
        keysOf(reply,
               {"content", "commenter", "name", "baby_age", "parent_commenter", "parent_commentername"}),
        R"({"content":"<b>hi</b>","commenter":1,"name":"豆豆的妈妈","baby_age":14,"parent_commenter":3,)"
        R"("parent_commentername":"糖糖的妈妈"})");

    const Value threads = call("getComments", {diary["id"]});
    // Threads come newest first, while the children inside a thread come oldest first.
    EXPECT_EQ(pluck(threads, "content"), QStringList({"五", "一"}));
    EXPECT_FALSE(threads[1].has("parent_commenter"));
    EXPECT_TRUE(threads[1]["dateline"].isDate() && threads[1]["children"].isList());
    EXPECT_EQ(pluck(threads[1]["children"], "content"), QStringList({"<b>hi</b>", "四"}));
    EXPECT_EQ(threads[1]["children"][0]["children"][0]["parent_commenter"], demo::babyId);
    EXPECT_EQ(server.call(kDiaryService, "getOneDiary", {diary, demo::babyId})["commentNum"], 2);
}

TEST_F(CommentServiceTest, SeveralDiariesGiveOneListUpToTheEndDate) {
    const Value first = writeDiary(1);
    const Value second = writeDiary(1);
    say(first, 0, "一");
    say(second, 0, "二");
    const Value last = say(first, 0, "三");
    say(second, 0, "四");
    const List ids(Array{second["id"], first["id"]});
    // The end date is inclusive: 三 has exactly that time and is listed, 四 is a second later and is
    // not. The order of the ids has no influence on the result.
    EXPECT_EQ(pluck(call("getComments", {ids, dateText(last["dateline"])}), "content"),
              QStringList({"三", "二", "一"}));
    EXPECT_EQ(call("getComments", {List(), dateText(now())}).size(), 0);
    EXPECT_EQ(refusal("getComments"), "参数个数错误");
}

TEST_F(CommentServiceTest, SavesNothingWhereItDoesNotBelong) {
    const Value kept = writeDiary(0);
    const Value own = say(kept, 0, "自己的");
    // The replies below need a real parent, and the null answers mean something only if the same
    // user can comment here at all.
    ASSERT_FALSE(own.isNull());
    EXPECT_TRUE(strangerSays(kept, 0, "别人的私密日记").isNull());
    EXPECT_TRUE(say(writeDiary(1), own["id"], "另一篇的评论").isNull());
    EXPECT_TRUE(say(Record{{"id", 0}}, 0, "没有的日记").isNull());
    EXPECT_TRUE(say(kept, 0, "").isNull());
}

TEST_F(CommentServiceTest, RefusesOverlongCommentsAndFloods) {
    const Value diary = writeDiary(1);
    // Uses reply instead of call to see the error text, and unlike say leaves the clock alone, so
    // that the thirty comments fall into the same second.
    const auto comment = [&](const QString& text) {
        return server.reply("kelo.yumo.comment.CommentService", "saveComments",
                            {diary["id"], demo::userId, demo::babyId, 14, 0, text});
    };
    EXPECT_EQ(comment(QString(1001, u'长'))["error"], "评论内容过长！");
    EXPECT_TRUE(comment(QString(1000, u'长'))["data"].isRecord());

    // The comment of 1000 characters was the first, and these 29 make thirty. The refused one of
    // 1001 did not count towards them.
    for (int count = 1; count < 30; ++count) EXPECT_TRUE(comment("刷")["data"].isRecord()) << count;
    passSeconds(59);
    EXPECT_EQ(comment("第三十一条")["error"], "评论过于频繁，请稍后再试！");
    server.login(demo::otherPhone);
    EXPECT_TRUE(server
                    .reply("kelo.yumo.comment.CommentService", "saveComments",
                           {diary["id"], kStrangerUserId, kStrangerBabyId, 15, 0, "别人的"})["data"]
                    .isRecord());
    server.login();
    passSeconds(1);
    EXPECT_TRUE(comment("一分钟后")["data"].isRecord());
    // Thirty, one from the other user and one after the full minute of 59 + 1 seconds give 32; the
    // two refusals left no row.
    EXPECT_EQ(server.sql("SELECT id FROM comments WHERE diary_id = ?", {diary["id"]}).size(), 32);
}

}  // namespace
}  // namespace test

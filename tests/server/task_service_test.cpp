/*
 * Tests the task service on the demo world: listing tasks, recording executions of them and
 * reading the feeds that these fill. Most tests follow one task, which `blocksTask()` fetches
 * again each time and `execution()` turns into the arguments of `exeTask`, since the number of the
 * next execution comes from the task's present state. Replies are compared as short JSON texts or
 * as lists of one key. No test here moves the clock, so the executions of one test share the same
 * time.
 */
#include "server/replies.h"

namespace test {
namespace {

constexpr int kMonthAge = 14;

class TaskServiceTest : public ServiceTest {
protected:
    TaskServiceTest() : ServiceTest("kelo.yumo.task.TaskService") {}

    // As an age, -1 leaves that end of the range open: from -1 to 12 a test below finds tasks for
    // 3, 6 and 9 months.
    Value query(const QString& category, const QString& state, int startAge, int endAge, int sequence = 0,
                bool isDefault = false) {
        return call("queryMyTask", {demo::userId, demo::babyId, kMonthAge, category, state, startAge, endAge,
                                    sequence, isDefault});
    }

    /// "积木叠高高", which 豆豆 has not played yet.
    Value blocksTask() { return query("心智", "", kMonthAge, kMonthAge)[0]; }

    /// The arguments for the task's next execution, with its second standard.
    static Array execution(const Value& task, int advanced = 0, int isPublic = 1) {
        // The first item numbers the execution: 1 for a task without diaries, 2 after the first. A
        // task fetched before the last execution therefore gives a repeat. One test overwrites
        // items by position, 5 for the user and 13 for the standard, so its constants must follow
        // any change of order here.
        return {task["diarys"].size() + 1,
                task["task_id"],
                task["baby_task_id"],
                task["plan_task_id"],
                demo::babyId,
                demo::userId,
                kMonthAge,
                "叠了两块",
                "a,b",
                2,
                1,
                3,
                4,
                task["pgbzs"][1]["kuid"],
                isPublic,
                task["type"],
                "",
                advanced};
    }

    // Logs in each time, so the baby's totals are the present ones.
    Value baby() { return server.login()["babys"][0]; }
};

TEST_F(TaskServiceTest, TheDefaultListBeginsAtTheBabysAgeAndPagesWithoutRepeats) {
    const Value first = query("", "", -1, -1, 0, true);
    ASSERT_TRUE(first.isList());
    EXPECT_EQ(first.size(), 10);
    EXPECT_EQ(keysOf(first[0],
                     {"taskName", "age", "cycle_daysnum", "growthValue", "executeNum", "state", "joinNum"}),
              R"({"taskName":"积木叠高高","age":14,"cycle_daysnum":3,"growthValue":10,"executeNum":0,)"
              R"("state":"未执行","joinNum":12})");

    // The age and sequence of the last record together tell where the next page begins.
    QStringList names = pluck(allPages([&](const Value& last) {
                                  return last.isAbsent() ? first
                                                         : query("", "", last["age"].toInt(), -1,
                                                                 last["sequence"].toInt(), true);
                              }),
                              "taskName");
    EXPECT_EQ(names.size(), 24);
    // Answers how many repeats it took out, and shortens the list, so the size is checked before.
    EXPECT_EQ(names.removeDuplicates(), 0);
}

TEST_F(TaskServiceTest, FiltersByCategoryStateAndAge) {
    EXPECT_EQ(pluck(query("言智", "", 12, 36), "age"), QStringList({"12", "14", "18", "24"}));
    EXPECT_EQ(query("德智", "", 12, 36).size(), 0);
    EXPECT_EQ(pluck(query("", "提前完成", -1, -1), "taskName"), QStringList{"小鼓咚咚咚"});
    EXPECT_EQ(pluck(query("", "未执行", -1, 12), "age"), QStringList({"3", "6", "9"}));
    EXPECT_EQ(call("getLastTwoTypes").size(), 5);
}

TEST_F(TaskServiceTest, GuidanceIsAListOfPlainBlocks) {
    const Value guidance = blocksTask()["myevalu_method"];
    ASSERT_TRUE(guidance.isList());
    EXPECT_TRUE(guidance[0].isArray());
    // A block holds its kind, a list of spans and the text. Here the first span ends at the text's
    // length and so reaches to its end.
    EXPECT_EQ(guidance[0][0], "text");
    EXPECT_TRUE(guidance[0][1].isList());
    EXPECT_EQ(guidance[0][1][0]["endIndex"], guidance[0][2].toString().size());
}

TEST_F(TaskServiceTest, ExecutionsCompleteTheCycle) {
    const Value before = baby();
    const Value reply = call("exeTask", execution(blocksTask()));
    EXPECT_EQ(
        keysOf(reply, {"sid", "resultName", "score", "growthValue", "coin", "files", "heart_id", "tag"}),
        R"({"sid":1,"resultName":"能自己叠起两块","score":"B","growthValue":10,"coin":2,"files":"a,b",)"
        R"("heart_id":4,"tag":"任务"})");
    EXPECT_EQ(reply["dateline"].toDate(), now());

    const Value running = call("getBabyDoTasks", {demo::babyId, "", 10})[0];
    EXPECT_EQ(running["baby_task_id"], reply["baby_task_id"]);
    // The baby's first execution raises `joinNum` from 12 to 13.
    EXPECT_EQ(keysOf(running, {"state", "executeNum", "joinNum"}),
              R"({"state":"进行中","executeNum":1,"joinNum":13})");

    // Each call fetches the task again, so these are numbers 2 and 3. With a cycle of 3, the last
    // one finishes it.
    call("exeTask", execution(blocksTask()));
    call("exeTask", execution(blocksTask()));
    EXPECT_EQ(blocksTask()["state"], "成功");
    EXPECT_EQ(pluck(blocksTask()["diarys"], "sid"), QStringList({"1", "2", "3"}));
    // Three executions at 10 each make 30, while the finished task counts once.
    EXPECT_EQ(baby()["growthValue"], before["growthValue"].toInt() + 30);
    EXPECT_EQ(baby()["taskNums"], before["taskNums"].toInt() + 1);
    EXPECT_FALSE(pluck(call("getBabyDoTasks", {demo::babyId, "", 10}), "taskName").contains("积木叠高高"));
    EXPECT_TRUE(call("exeTask", execution(blocksTask())).isNull());
}

TEST_F(TaskServiceTest, AnEarlyEndEarnsHalf) {
    // The 1 is `advanced`: the execution ends the task at once and earns 5 instead of 10.
    EXPECT_EQ(call("exeTask", execution(blocksTask(), 1))["growthValue"], 5);
    EXPECT_EQ(blocksTask()["state"], "提前完成");
    EXPECT_TRUE(call("exeTask", execution(blocksTask())).isNull());
}

TEST_F(TaskServiceTest, RecordsNothingForARepeatAForeignStandardOrAnotherFamily) {
    constexpr int kUserArgument = 5;
    constexpr int kStandardArgument = 13;
    // Kept in a variable so that the same number, 1, is sent twice.
    const Array repeated = execution(blocksTask());
    call("exeTask", repeated);
    EXPECT_TRUE(call("exeTask", repeated).isNull());

    // Built anew with number 2, so that the standard is the only thing wrong. `const` does not
    // keep `items()` from replacing what the array holds.
    const Array foreign = execution(blocksTask());
    foreign.items()[kStandardArgument] = query("言智", "", -1, -1)[0]["pgbzs"][0]["kuid"];
    EXPECT_TRUE(call("exeTask", foreign).isNull());

    const Array strangers = execution(blocksTask());
    // Another family's user gets an error reply, where the two cases above get null.
    strangers.items()[kUserArgument] = kStrangerUserId;
    EXPECT_EQ(refusal("exeTask", strangers), "没有权限！");
    EXPECT_EQ(blocksTask()["executeNum"], 1);
}

TEST_F(TaskServiceTest, RunningTasksPageByTheDayTheyWereTakenUp) {
    const Value first = call("getBabyDoTasks", {demo::olderBabyId, "", 10});
    ASSERT_EQ(first.size(), 10);
    EXPECT_EQ(
        pluck(call("getBabyDoTasks", {demo::olderBabyId, dateText(first[9]["accept_date"]), 10}), "taskName"),
        QStringList{"小手穿山洞"});
}

TEST_F(TaskServiceTest, TheFeedIncludesItsEndDateAndHidesPrivateExecutions) {
    const Value taskId = blocksTask()["task_id"];
    const Value own = call("exeTask", execution(blocksTask()));
    // The 1 asks for first executions. The private one further down is a second, so its feed is
    // asked for with 2.
    const Value first = call("getBabyDiarysBySid", {1, taskId, dateText(now()), 10});
    ASSERT_EQ(first.size(), 10);
    EXPECT_EQ(first[0]["id"], own["id"]);
    EXPECT_TRUE(first[1]["birthday"].isDate());
    EXPECT_EQ(keysOf(first[1], {"bname", "portrait", "baby_portrait", "commentNum"}),
              R"({"bname":"糖糖","portrait":"demo-baby-4","baby_portrait":"demo-baby-4","commentNum":0})");

    // The end date is included, so the tenth record comes again as the first one here. Ten and
    // four thus make 13 different executions.
    const Value next = call("getBabyDiarysBySid", {1, taskId, dateText(first[9]["dateline"]), 10});
    EXPECT_EQ(next.size(), 4);
    EXPECT_EQ(next[0]["id"], first[9]["id"]);

    const Value hidden = call("exeTask", execution(blocksTask(), 0, 0));
    EXPECT_FALSE(
        pluck(call("getBabyDiarysBySid", {2, taskId, dateText(now()), 10}), "bname").contains("豆豆"));
    // Calls now come from the other family, until the demo user logs in again. It finds the public
    // execution in the place where the baby's own family finds the newer private one.
    server.login(demo::otherPhone);
    EXPECT_EQ(call("getPartnerDiarys", {kStrangerBabyId, taskId, dateText(now()), 10})[1]["id"], own["id"]);
    server.login();

    // The first item carries `joinNum` and is no execution, which makes 11 of a page of ten. The
    // private execution follows it, ahead of the public one although both have the same time.
    const Value partners = call("getPartnerDiarys", {demo::babyId, taskId, dateText(now()), 10});
    EXPECT_EQ(partners.size(), 11);
    EXPECT_EQ(partners[0]["joinNum"], 13);
    EXPECT_EQ(partners[1]["id"], hidden["id"]);
}

}  // namespace
}  // namespace test

/*
 * Follows the demo lessons of one week from the timetable through details, results, evaluation and
 * homework to the diary. Most tests take a lesson from week, pass its plan_id to infoOf,
 * homeworkOf or detailOf, and build further calls from the ids in those answers. The demo week
 * holds a finished, a running and a coming class, so the same calls can be compared in the three
 * states. One test stands outside the fixture because it needs servers seeded at other times.
 */
#include "platform/value/json.h"
#include "server/service_test.h"

namespace test {
namespace {

using platform::json::stringify;

constexpr const char* kDiaryService = "kelo.yumo.diary.DiaryService";

QDateTime march(int day, int hour, int minute = 0) {
    return {QDate(2026, 3, day), QTime(hour, minute)};
}

class CourseServiceTest : public ServiceTest {
protected:
    CourseServiceTest() : ServiceTest("kelo.yumo.course.CourseService") {}

    Value week(int year, int number, int babyId = demo::babyId) {
        // The timetable belongs to a different service from that of the fixture, so the call names
        // it in full.
        return server.call("kelo.yumo.course.CourseDao", "getCourseByWeek", {year, number, babyId});
    }

    // The three helpers rely on the order of week 10 by start time and ask the server anew at each
    // use. A test that moves or adds a plan can therefore get another lesson from them.
    Value monday() { return week(2026, 10)[0]; }
    Value wednesday() { return week(2026, 10)[1]; }
    Value friday() { return week(2026, 10)[2]; }

    Value infoOf(const Value& lesson) {
        // Here the plan comes before the baby; the calls in homeworkOf and detailOf take the baby
        // first. The answer has the lesson at index 0 and a list at index 1, whose entries carry
        // diary_id, result and files.
        return call("getFinishedCourseInfo", {lesson["plan_id"], demo::babyId});
    }
    Value homeworkOf(const Value& lesson) {
        return call("getSingleCourseTask", {demo::babyId, lesson["plan_id"]});
    }

    Value detailOf(const Value& lesson) {
        return call("getCourseDetail",
                    {demo::babyId, lesson["plan_id"], lesson["org_id"].toString(), lesson["teacher_id"]});
    }

    // Builds the arguments from an answer of infoOf. The five partial ratings 1 to 5 differ from
    // each other, so a stored field shows which position it came from: safety_starLevel is 2 and
    // serviceAttraction_starLevel is 5.
    static Array evaluation(const Value& info, int stars, int userId = demo::userId) {
        return {demo::babyId,
                userId,
                info[1][0]["diary_id"],
                info[0]["teacher_id"],
                stars,
                "谢谢老师",
                info[0]["organization_id"],
                1,
                2,
                3,
                4,
                5};
    }

    Value storedEvaluation(const Value& info, int babyId = demo::babyId) {
        // An evaluation is found by baby, diary, teacher and organisation together, so a change in
        // the baby or the diary alone finds nothing.
        return call("queryEvaluation",
                    {babyId, info[1][0]["diary_id"], info[0]["teacher_id"], info[0]["organization_id"]});
    }
};

TEST_F(CourseServiceTest, ThisWeekHasAPastARunningAndAFutureClass) {
    ASSERT_EQ(week(2026, 10).size(), 3);
    // Week 10 of 2026 runs from Sunday 8 March to Saturday 14 March, nine weeks after the first
    // Sunday, 4 January.
    EXPECT_EQ(monday()["attend_time"], march(9, 9).toMSecsSinceEpoch());
    EXPECT_EQ(wednesday()["attend_time"], march(11, 10).toMSecsSinceEpoch());
    EXPECT_EQ(wednesday()["finish_time"], march(11, 10, 45).toMSecsSinceEpoch());
    EXPECT_EQ(friday()["attend_time"], march(13, 15).toMSecsSinceEpoch());
    EXPECT_EQ(friday()["organization_name"], "彩虹早教");

    const Value sistersWeek = week(2026, 10, demo::olderBabyId);
    // A week without lessons is an empty list and not null.
    EXPECT_TRUE(sistersWeek.isList());
    EXPECT_EQ(sistersWeek.size(), 0);
}

TEST(DemoCourses, TheRunningClassFollowsTheSeedingClockIntoAFreePeriod) {
    // Each pair holds the time of seeding and the expected start. At 16:05 the class began at
    // 16:00. At 22:00, and at 15:30 on the 13th when the Friday class is being held, it goes to
    // Wednesday at 10:00 instead.
    const std::pair<QDateTime, QDateTime> cases[] = {{march(8, 16, 5), march(8, 16)},
                                                     {march(14, 22, 0), march(11, 10)},
                                                     {march(13, 15, 30), march(11, 10)}};
    for (const auto& each : cases) {
        // Each case needs a server of its own, because the clock has to be set before the demo
        // data is written. The lambda refers to the loop's element, which outlives the server.
        TestServer server([&each] { return static_cast<double>(each.first.toMSecsSinceEpoch()); });
        const Value starts = server.sql("SELECT attend_time FROM plans WHERE class_title = '小熊在哪里'");
        EXPECT_EQ(starts[0]["attend_time"].toDate(), each.second);
        // Whatever the clock says, the seeded diaries must not lie in its future.
        EXPECT_EQ(server.sql("SELECT id FROM diaries WHERE dateline > ?", {each.first}).size(), 0);
    }
}

TEST_F(CourseServiceTest, WeeksCountFromTheFirstSundayOfTheYear) {
    // Taken before the loop, because moving the plan out of week 10 changes what monday() returns.
    const Value planId = monday()["plan_id"];
    const struct {
        QDate day;
        int year;
        // A week starts on Sunday and may reach into the next year: 28 December 2025 to 3 January
        // 2026 is week 52 of 2025 and also week 0 of 2026. 2023 begins on a Sunday, so 31
        // December, 364 days later, opens week 53.
        int week;
    } cases[] = {{{2025, 12, 28}, 2025, 52}, {{2025, 12, 28}, 2026, 0}, {{2026, 1, 3}, 2025, 52},
                 {{2026, 1, 4}, 2026, 1},    {{2023, 1, 1}, 2023, 1},   {{2023, 12, 31}, 2023, 53}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.day.toString(Qt::ISODate).toStdString());
        server.sql("UPDATE plans SET attend_time = ? WHERE id = ?",
                   {QDateTime(each.day, QTime(9, 0)), planId});
        EXPECT_EQ(week(each.year, each.week)[0]["plan_id"], planId);
    }
    // The last case left the plan on 31 December, so the week before must no longer list it.
    EXPECT_EQ(week(2023, 52).size(), 0);
}

TEST_F(CourseServiceTest, AnUpcomingClassHasItsTasksTeacherAndOrganisation) {
    const Value detail = detailOf(friday());
    ASSERT_EQ(detail["taskList"].size(), 2);
    const Value task = detail["taskList"][0];
    EXPECT_EQ(task["name"], "沙锤摇摇摇");
    EXPECT_EQ(task["taskName"], task["name"]);
    // Executions are counted for the plan's own task and not for the task in general, so a coming
    // class starts at 0.
    EXPECT_EQ(task["executeNum"], 0) << "the same task was homework before";
    EXPECT_EQ(task["pgbzs"].size(), 4);

    EXPECT_EQ(detail["teacher"]["id"], friday()["teacher_id"]);
    // Five counts for one to five stars, then the number of evaluations and the sum of stars: one
    // of 4 and three of 5 make 4 evaluations and 4 + 15 = 19 stars.
    EXPECT_EQ(stringify(detail["teacher"]["starLevelArr"]), "[0,0,0,1,3,4,19]");
    EXPECT_EQ(detail["organization"]["name"], "彩虹早教");
}

TEST_F(CourseServiceTest, ListedTeachersLeadToTheirOrganisations) {
    const Value teachers = call("getAllBabyTeachers");
    ASSERT_EQ(teachers.size(), 3);
    for (const Value& teacher : teachers.items()) {
        EXPECT_TRUE(teacher["birthday"].isDate());
        // The list and the single query must agree on the stars, and the department id of a
        // teacher must lead to the organisation named beside it.
        EXPECT_EQ(stringify(call("getTeacherStartLevel", {teacher["teacher_id"]})),
                  stringify(teacher["starLevelArr"]));
        EXPECT_EQ(call("getOrganizationInfo", {teacher["user_dept_id"].toString()})["name"],
                  teacher["deptName"]);
    }
    const Value bookshop = call("getOrganizationInfo", {"2"});
    EXPECT_EQ(bookshop["environment_starLevel"], 4.5);
    EXPECT_EQ(bookshop["safety_starLevel"], 4);
    EXPECT_EQ(bookshop["starLevel"], 4.5);
    // An unknown id and null both answer null instead of an error. The id may come as text or as a
    // number.
    EXPECT_EQ(call("getOrganizationInfo", {"99"}), nullptr);
    EXPECT_EQ(call("getOrganizationInfo", {2})["name"], bookshop["name"]);
    EXPECT_EQ(call("getOrganizationInfo", {nullptr}), nullptr);
}

TEST_F(CourseServiceTest, AHeldClassHasResultsAndARunningOneNoneYet) {
    const Value info = infoOf(monday());
    EXPECT_EQ(info[0]["attend_time"], monday()["attend_time"]);
    EXPECT_EQ(info[0]["teacher_name"], "陈立");
    EXPECT_EQ(info[0]["organization_id"], "1");
    ASSERT_EQ(info[1].size(), 2);
    EXPECT_EQ(stringify(info[1][0]["result"][0]), R"({"name":"平衡能力","value":"优秀","level":4})");
    EXPECT_TRUE(info[1][0]["files"].isArray());
    EXPECT_EQ(info[1][0]["files"][0], "qiniu:demo-photo-slide?imageView2/1/w/200/h/200");

    const Value running = infoOf(wednesday())[1][0];
    // Until a class has results its entry still exists, with diary_id 0 and an empty result list.
    EXPECT_EQ(running["diary_id"], 0);
    EXPECT_EQ(running["result"].size(), 0);
    // The plan exists, but not for this sister, and the answer does not tell the two cases apart.
    EXPECT_EQ(refusal("getFinishedCourseInfo", {monday()["plan_id"], demo::olderBabyId}), "课程不存在");
}

TEST_F(CourseServiceTest, AnEvaluationIsKeptAndCountsOnce) {
    const Value info = infoOf(monday());
    // Has to be read before the first saveEvaluation, as the stars below are compared with it.
    const Value before = detailOf(monday());
    EXPECT_EQ(storedEvaluation(info), nullptr);

    EXPECT_EQ(call("saveEvaluation", evaluation(info, 5)), true);
    // The second evaluation replaces the first, so the 5 stars leave no trace in the counts below.
    EXPECT_EQ(call("saveEvaluation", evaluation(info, 2)), true);

    const Value stored = storedEvaluation(info);
    EXPECT_EQ(stored["starLevel"], 2);
    EXPECT_EQ(stored["content"], "谢谢老师");
    EXPECT_EQ(stored["safety_starLevel"], 2);
    EXPECT_EQ(stored["serviceAttraction_starLevel"], 5);
    EXPECT_EQ(stringify(call("queryEvaluation", {demo::babyId, info[1][0]["diary_id"], info[0]["teacher_id"],
                                                 info[0]["organization_id"].toInt()})),
              stringify(stored))
        << "the organisation as a number";
    // The evaluation is read through queryEvaluation alone; the lesson's own answer must not carry
    // its fields.
    EXPECT_FALSE(infoOf(monday())[0].has("content") || infoOf(monday())[0].has("starLevel"));
    EXPECT_EQ(storedEvaluation(info, demo::olderBabyId), nullptr);
    EXPECT_EQ(storedEvaluation(infoOf(week(2026, 9)[0])), nullptr)
        << "the same teacher's class a week before";

    const Value after = detailOf(monday());
    EXPECT_EQ(stringify(before["teacher"]["starLevelArr"]), "[0,0,1,0,2,3,13]");
    // One evaluation of 2 stars was added: the count at index 1 goes from 0 to 1, the evaluations
    // from 3 to 4 and the sum from 13 to 15. Had both calls counted, there would be 5 evaluations
    // and 20 stars.
    EXPECT_EQ(stringify(after["teacher"]["starLevelArr"]), "[0,1,1,0,2,4,15]");
    EXPECT_LT(after["organization"]["starLevel"].toNumber(), before["organization"]["starLevel"].toNumber());
}

TEST_F(CourseServiceTest, OnlyTheFamilyEvaluatesAndOnlyAClassThatItHasBegun) {
    const Value running = infoOf(wednesday());
    // The checks answer differently: 6 stars are a wrong argument, another user lacks permission,
    // and the teacher id 0 further down gives false without an error.
    EXPECT_EQ(refusal("saveEvaluation", evaluation(running, 6)), "参数错误");
    EXPECT_EQ(refusal("saveEvaluation", evaluation(running, 5, demo::userId + 1)), "没有权限！");
    // A running class can be evaluated although its diary_id is still 0, and it is found again
    // under that 0.
    EXPECT_EQ(call("saveEvaluation", evaluation(running, 5)), true);
    EXPECT_EQ(storedEvaluation(running)["starLevel"], 5);

    // Changes the lesson inside running, from which evaluation then reads the teacher. The same
    // arguments succeeded just before, so the false is due to the teacher alone.
    running[0].set("teacher_id", 0);
    EXPECT_EQ(call("saveEvaluation", evaluation(running, 5)), false);
}

TEST_F(CourseServiceTest, ExecutingHomeworkMovesItOnInBothLists) {
    const Value task = homeworkOf(monday())[0];
    EXPECT_EQ(task["state"], "进行中");
    EXPECT_EQ(task["executeNum"], 1);
    EXPECT_EQ(task["cycle_daysnum"], 3);
    // Homework is dated at the end of the class that set it, 9:45.
    EXPECT_EQ(task["add_date"].toDate(), march(9, 9, 45));

    const Value execution = server.call(
        "kelo.yumo.task.TaskService", "exeTask",
        {2, task["task_id"], task["baby_task_id"], task["plan_task_id"], demo::babyId, demo::userId, 14,
         "自己跨过去了", "", 1, 1, 1, 1, task["pgbzs"][0]["kuid"], 0, 3, "", 0});

    EXPECT_EQ(homeworkOf(monday())[0]["executeNum"], 2);
    QStringList cards;
    for (const Value& row : call("getCourseTask", {demo::userId, demo::babyId}).items()) {
        // Joins author, state and count into one text per row, so a single comparison covers the
        // contents and the order. The homework of Monday is the third card, 陈立进行中2, after its
        // count went from 1 to 2.
        cards.append(row["author_name"].toString() + row["state"].toString() + row["executeNum"].toString());
    }
    EXPECT_EQ(cards, QStringList({"林晓雯失败1", "陈立成功2", "陈立进行中2", "陈立未执行0"}));

    // The diary entry made by the execution knows the class that the homework came from.
    const Value entry = server.call(kDiaryService, "getWorkDiary", {execution, demo::babyId});
    EXPECT_EQ(entry["class_title"], "小小探险家");
    EXPECT_EQ(entry["attend_time"].toDate(), march(9, 9));
    EXPECT_EQ(entry["org_name"], "彩虹早教");
}

TEST_F(CourseServiceTest, AHeldClassIsInTheMemoryTimeline) {
    // The end date lies one minute after the class finished at 9:45 and the last argument asks for
    // one entry, so the newest entry up to then must be the class itself.
    const Value entry = server.call(kDiaryService, "loadMemoryDiary",
                                    {demo::babyId, "", "2026-03-09 09:46:00", 0, 0, 0, 0, 0, "", 0, 1})[0];
    EXPECT_EQ(entry["id"], infoOf(monday())[1][0]["diary_id"]);
    EXPECT_EQ(entry["class_title"], "小小探险家");

    const Value record = server.call(kDiaryService, "getOneDiary", {entry, demo::babyId});
    EXPECT_EQ(record["tag"], "课堂");
    EXPECT_EQ(record["teacher_name"], "陈立");
    EXPECT_EQ(record["finish_time"].toDate(), march(9, 9, 45));
    ASSERT_EQ(record["result"].size(), 4);
    // The teacher's remark comes as a further result after the graded ones.
    EXPECT_EQ(record["result"][3]["name"], "老师点评");
}

}  // namespace
}  // namespace test

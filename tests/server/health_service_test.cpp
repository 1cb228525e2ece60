/*
 * Records heights and weights through the health service and reads them back as the latest entry,
 * as a history and as part of the diary timeline. The fixture's helpers fill in the demo user, the
 * baby and a birthday, and the tests compare the ages, ranges and order that come back. The
 * expected numbers rest on a server clock that stands at 2026-03-11, the default day of measuring.
 */
#include "server/service_test.h"

namespace test {
namespace {

constexpr int kHeight = 0;
constexpr int kWeight = 1;
// Makes the baby 14 full months old on 2026-03-11, and 12 on 2026-01-10, the day of the demo
// height of 74.
constexpr const char* kBirthday = "2025-01-05";
constexpr int kStranger = 2;

class HealthServiceTest : public ServiceTest {
protected:
    HealthServiceTest() : ServiceTest("kelo.yumo.health.HealthService") {}

    Value add(int type, const char* value, const char* checkDate = "2026-03-11 00:00:00",
              const char* birthday = kBirthday) {
        return call("addHeightWeightRecord", {demo::userId, demo::babyId, type, value, checkDate, birthday});
    }

    Value latest(int type) {
        return call("getLastHealthRecord", {demo::userId, demo::babyId, type, kBirthday});
    }

    // Gives one line per entry in the order of the reply, so one comparison checks order, day and
    // value. A value is printed as a number, hence 76 for a sent "76.0".
    QStringList history(int type) {
        QStringList lines;
        for (const Value& entry :
             call("getHeightWeightRecords", {demo::userId, demo::babyId, type, kBirthday}).items()) {
            lines.append(entry["dateline"].toDate().toString("yyyy-MM-dd ") + entry["value"].toString());
        }
        return lines;
    }
};

TEST_F(HealthServiceTest, HistoryGoesByTheDayOfMeasuringNewestFirst) {
    EXPECT_EQ(latest(kHeight)["value"], 74);
    EXPECT_EQ(latest(kHeight)["babyAge"], 12);

    const Value today = add(kHeight, "78.5");
    // Sent last but measured earlier: if the service went by the order of arrival, this entry
    // would be the latest.
    add(kHeight, "76.0", "2026-02-01 00:00:00");

    EXPECT_EQ(today["babyAge"], 14);
    EXPECT_EQ(today["result"], 0);
    EXPECT_EQ(today["dateline"].toDate(), now());
    EXPECT_EQ(latest(kHeight)["id"], today["id"]);
    EXPECT_EQ(history(kHeight).first(3), QStringList({"2026-03-11 78.5", "2026-02-01 76", "2026-01-10 74"}));
    EXPECT_EQ(history(kWeight).first(), "2026-01-10 9.6");
}

TEST_F(HealthServiceTest, JudgesByTheAgeFromTheBirthdaySent) {
    const struct {
        int type;
        const char* value;
        const char* birthday;
        int age;
        // A 0 stands for no limit on that side: at 0 months the weight range is 2.5 and up, at 66
        // months 27.8 and below.
        double start;
        double end;
        // -1 is below the range, 0 within it with both limits included (69.0 and 84.0 pass), 1
        // above it. -2 means that there is no range to judge by, as at 72 months or with a
        // birthday after the day of measuring.
        int result;
    } cases[] = {
        {kHeight, "68.9", kBirthday, 14, 69, 84, -1},     {kHeight, "69.0", kBirthday, 14, 69, 84, 0},
        {kHeight, "84.0", kBirthday, 14, 69, 84, 0},      {kHeight, "84.1", kBirthday, 14, 69, 84, 1},
        {kHeight, "84.1", "2024-12-11", 15, 72, 87.5, 0}, {kWeight, "13.0", kBirthday, 14, 7, 12.8, 1},
        {kWeight, "6.0", "2026-03-01", 0, 2.5, 0, 0},     {kWeight, "28.0", "2020-09-01", 66, 0, 27.8, 1},
        {kHeight, "120.0", "2020-03-11", 72, 0, 0, -2},   {kHeight, "50.0", "2026-03-12", 0, 0, 0, -2},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.value << ", born " << expected.birthday);
        const Value entry = add(expected.type, expected.value, "2026-03-11 00:00:00", expected.birthday);
        EXPECT_EQ(entry["babyAge"], expected.age);
        EXPECT_EQ(entry["startValue"], expected.start);
        EXPECT_EQ(entry["endValue"], expected.end);
        EXPECT_EQ(entry["result"], expected.result);
    }
}

TEST_F(HealthServiceTest, ABabyThatWasNeverMeasuredHasNoLatestEntry) {
    server.sql("DELETE FROM measurements");
    EXPECT_EQ(latest(kHeight), nullptr);
    EXPECT_TRUE(history(kHeight).isEmpty());
}

TEST_F(HealthServiceTest, MeasurementsJoinTheMemoryTimeline) {
    const auto timeline = [this](const char* kind, const char* endDate = "", int moodId = 0) {
        return server.call("kelo.yumo.diary.DiaryService", "loadMemoryDiary",
                           {demo::babyId, "", endDate, 0, 0, 0, 0, moodId, kind, 0, 5});
    };
    add(kHeight, "78.5");

    EXPECT_EQ(timeline("")[0]["tableName"], "yumo_baby_heightweight");
    EXPECT_EQ(timeline("")[0]["value"], 78.5);
    // The end date leaves out the height just added, so the older 74 comes first.
    EXPECT_EQ(timeline("身高", "2026-03-11 10:20:00")[0]["value"], 74);
    EXPECT_EQ(timeline("体重")[0]["value"], 9.6);
    EXPECT_EQ(timeline("日记")[0]["tableName"], "yumo_baby_diary");
    EXPECT_EQ(timeline("身高", "", 1).size(), 0);
}

TEST_F(HealthServiceTest, RefusesNonsenseAndOtherFamilies) {
    // Compared again at the end, to show that no refused call left an entry.
    const QStringList before = history(kHeight);
    const auto refusalOf = [this](int userId, int type, const char* value) {
        return refusal("addHeightWeightRecord",
                       {userId, demo::babyId, type, value, "2026-03-11 00:00:00", kBirthday});
    };
    EXPECT_EQ(refusalOf(demo::userId, kHeight, "75厘米"), "参数错误");
    EXPECT_EQ(refusalOf(demo::userId, kHeight, "0"), "参数错误");
    EXPECT_EQ(refusalOf(demo::userId, 2, "75"), "参数错误");
    EXPECT_EQ(refusalOf(kStranger, kHeight, "75"), "没有权限！");
    EXPECT_EQ(refusal("getLastHealthRecord", {kStranger, demo::babyId, kHeight, kBirthday}), "没有权限！");
    EXPECT_EQ(history(kHeight), before);
}

}  // namespace
}  // namespace test

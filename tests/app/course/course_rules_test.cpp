/*
 * Checks the rules behind the course pages as functions from values to values: the cell of a class
 * in the timetable, its state, the average of its ratings, the cutting of texts and the grouping
 * of homework. Times are written as fixed texts, which two helpers turn into dates and
 * milliseconds, and the rules that depend on the present are given it as an argument.
 */
#include "app/course/course_rules.h"

#include <gtest/gtest.h>

#include "app/course/course_service.h"
#include "app/course/table/all_course.h"
#include "app/tool.h"

namespace yumo::course {
namespace {

QDateTime at(const QString& text) {
    return Tool::dateOf(text);
}

double ms(const QString& text) {
    return static_cast<double>(at(text).toMSecsSinceEpoch());
}

// The class lasts 45 minutes, and both times are stored as numbers of milliseconds since the
// epoch.
Record classAt(const QString& start, const QString& name = {}) {
    return {{"attend_time", ms(start)}, {"finish_time", ms(start) + 45 * 60'000}, {"class_name", name}};
}

TEST(CourseRules, OnlyTheEightClassHoursHaveARow) {
    // Hours 8 to 11 take rows 0 to 3, and 14 to 17 take rows 4 to 7. The pairs stand at the edges
    // of both blocks, where -1 means no row.
    const std::pair<int, int> cases[] = {{7, -1}, {8, 0},  {11, 3},  {12, -1}, {13, -1},
                                         {14, 4}, {17, 7}, {18, -1}, {0, -1}};
    for (const auto& [hour, row] : cases) EXPECT_EQ(periodRow(hour), row) << hour;
    // The two functions must undo each other for every row, or a class would stand beside the
    // wrong hour.
    for (int row = 0; row < kPeriods; ++row) EXPECT_EQ(periodRow(periodHour(row)), row);
}

TEST(CourseRules, ClassesFindTheirCellByWeekdayAndHourAndTheLaterOneWins) {
    // 10 March 2026 is a Tuesday, 11 and 18 March are Wednesdays. The order of the list matters:
    // the class of the 18th comes after that of the 11th and takes over its cell.
    const Array courses{classAt("2026-03-10 14:30:00", "周二下午"), classAt("2026-03-11 10:00:00", "先来的"),
                        classAt("2026-03-18 10:15:00", "后来的"),   classAt("2026-03-11 12:00:00", "中午"),
                        classAt("2026-03-11 07:30:00", "清早"),     Record{{"class_name", "没有时间"}}};
    const table::AllCourse::Grid grid = table::AllCourse::place(courses);
    // The row comes first, then the weekday: 14:30 belongs to hour 14, which is row 4, and Tuesday
    // is column 2.
    EXPECT_EQ(grid[4][2]["class_name"], "周二下午");
    EXPECT_EQ(grid[2][3]["class_name"], "后来的") << "the date is not compared with the week";
    EXPECT_EQ(grid[3][3]["class_name"].toString(), "") << "noon takes no morning row";
    int placed = 0;
    for (const auto& row : grid) {
        for (const Value& cell : row) placed += cell.isNull() ? 0 : 1;
    }
    // Of the six classes two share a cell, and the ones at noon, at 7:30 and without a time get
    // none.
    EXPECT_EQ(placed, 2);
}

TEST(CourseRules, AClassIsOverRunningOrToComeByStrictComparisons) {
    const Record course = classAt("2026-03-11 10:00:00");
    const double start = course["attend_time"].toNumber();
    const double finish = course["finish_time"].toNumber();
    // At the exact start and the exact finish no strict comparison holds, so both moments give the
    // same state as a class that has not begun.
    const std::pair<double, const char*> cases[] = {{start - 1, "未完成"},
                                                    {start, "未完成"},
                                                    {start + 1, "上课中"},
                                                    {finish, "未完成"},
                                                    {finish + 1, "已完成"}};
    for (const auto& [now, state] : cases) EXPECT_EQ(classState(course, now), state) << now - start;
}

TEST(CourseRules, TodaysHeaderIsMarkedOnlyInItsOwnYear) {
    const QDateTime now = at("2026-03-11 10:20:00");
    EXPECT_TRUE(isToday(at("2026-03-11 23:00:00"), now));
    EXPECT_FALSE(isToday(at("2025-03-11 10:20:00"), now));
    EXPECT_EQ(weekdayText(at("2026-03-08 10:00:00")), "星期日");
    EXPECT_EQ(weekdayText(at("2026-03-14 10:00:00")), "星期六");
}

TEST(CourseRules, RatingsAreReadFromTheEndOfTheirCounts) {
    // The last two items are the number of raters and the sum of their stars, so the average is 19
    // / 4 = 4.75. The five before them count the raters from one star to five: 1 * 4 + 3 * 5 = 19.
    EXPECT_DOUBLE_EQ(averageStars(Array{0, 0, 0, 1, 3, 4, 19}), 4.75);
    EXPECT_DOUBLE_EQ(averageStars(Array{0, 0, 0, 2, 2, 4, 18}), 4.5);
    // Without raters the average is 0 rather than a division by zero.
    EXPECT_DOUBLE_EQ(averageStars(Array{0, 0, 0, 0, 0, 0, 0}), 0);
    // With the flag set, 2.5 raters count as 2 and 10 / 2 = 5; without whole people it would be 4.
    EXPECT_DOUBLE_EQ(averageStars(Array{0, 0, 0, 0, 0, 2.5, 10}, true), 5) << "whole people";
    for (const Value& unknown : {Value(), Value(Array{4, 16}), Value("4.5")}) {
        EXPECT_DOUBLE_EQ(averageStars(unknown), 0);
        EXPECT_EQ(starShares(unknown), (std::array<double, 5>{}));
    }

    // Shares of the raters, not of the stars, so that they add up to 100.
    const std::array<double, 5> shares = starShares(Array{0, 0, 0, 1, 3, 4, 19});
    // The order is turned round, five stars first: 3 of 4 raters are 75 percent, 1 of 4 is 25.
    EXPECT_EQ(shares, (std::array<double, 5>{75, 25, 0, 0, 0}));
}

TEST(CourseRules, ScoresHaveOneDecimalAndAnAbsentOneIsZero) {
    // A second decimal is rounded, 4.25 to 4.3, and a whole number is written without a decimal.
    const std::pair<Value, const char*> cases[] = {
        {4.25, "4.3"}, {4.0, "4"}, {3.25, "3.3"}, {0, "0"}, {Value(), "0"}};
    for (const auto& [rating, text] : cases) EXPECT_EQ(scoreText(rating), text);
    EXPECT_DOUBLE_EQ(starPercent(3.25), 65);
    EXPECT_DOUBLE_EQ(starPercent(Value()), 0);
}

TEST(CourseRules, CutsCountSixteenBitUnits) {
    EXPECT_EQ(cut("一二三四五六七八九十一二三四", 13, 13), "一二三四五六七八九十一二三...");
    EXPECT_EQ(cut("一二三四五六七八九十一二三", 13, 13), "一二三四五六七八九十一二三");
    // The first number decides whether the text is too long, the second how much of it stays: 30
    // is over 28, so the dots are added, yet under 32, so no letter is lost.
    EXPECT_EQ(cut(QString(30, 'a'), 28, 32), QString(30, 'a') + "...") << "whole, with the dots";
    EXPECT_EQ(cut(QString(40, 'a'), 28, 32), QString(32, 'a') + "...");
    // Each of these characters takes two units. Four units are over the limit of 3, and keeping
    // three leaves the first half of the second character.
    EXPECT_EQ(cut(QString::fromUtf8("😀😀"), 3, 3), QString::fromUtf8("😀") + QChar(0xD83D) + "...");
    EXPECT_EQ(shortBrief(QString(41, 'b')), QString(40, 'b'));
    EXPECT_FALSE(isBriefCut(QString(40, 'b')));
    EXPECT_TRUE(isBriefCut(QString(41, 'b')));
    EXPECT_EQ(abilityText(Record{{"ability", "  早起  "}}), "早起");
    // An absent ability is replaced by a standing text, not by an empty one.
    EXPECT_EQ(abilityText(Record{{"ability", nullptr}}),
              "可以从小培养小孩早起的习惯从小培养小孩早起的习惯从小");
    EXPECT_EQ(monthTitle("2026-01"), "2026年01月");
}

TEST(CourseRules, HomeworkGroupsByMonthAndDayLatestFirst) {
    // The dates come both as texts and as a date value, out of order, and the last row has none,
    // so it must not appear in any month.
    const Array rows{Record{{"id", 1}, {"add_date", "2026-03-07 09:15:00"}},
                     Record{{"id", 2}, {"add_date", at("2026-03-10 08:00:00")}},
                     Record{{"id", 3}, {"add_date", "2026-03-07 10:21:00"}},
                     Record{{"id", 4}, {"add_date", "2025-12-30 10:00:00"}},
                     Record{{"id", 5}, {"add_date", "2026-01-02 10:00:00"}},
                     Record{{"id", 6}}};
    const ArrayList months = CourseService::getListFromMap(CourseService::getMapFormList(rows));
    ASSERT_EQ(months.length(), 3);
    EXPECT_EQ(months.getItemAt(0)["ym"], "2026-03");
    EXPECT_EQ(months.getItemAt(1)["ym"], "2026-01");
    EXPECT_EQ(months.getItemAt(2)["ym"], "2025-12");
    const Value march = months.getItemAt(0)["children"];
    ASSERT_EQ(march.size(), 2);
    EXPECT_EQ(march[0]["ymd"], "2026-03-10");
    EXPECT_EQ(march[1]["ymd"], "2026-03-07");
    // Within a day the later time comes first too: 10:21 stands before 09:15, although its row
    // came second.
    EXPECT_EQ(march[1]["children"][0]["id"], 3);
    EXPECT_EQ(march[1]["children"][1]["id"], 1);
    EXPECT_EQ(march[0]["children"][0].identity(), rows[1].identity()) << "the rows themselves";
}

}  // namespace
}  // namespace yumo::course

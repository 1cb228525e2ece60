/*
 * Checks how dates are written as text, read from it and turned into numbers and back. Expected
 * dates come from at(), which reads local time, and several results hold just in a zone eight
 * hours ahead of UTC: the epoch is expected as 08:00. Missing parts of a date come from the
 * present, which one test fixes through the test host.
 */
#include "framework/tools/date_util.h"

#include <gtest/gtest.h>

#include "support/platform/test_host.h"
#include "support/printers.h"

namespace kelo {
namespace {

QDateTime at(const char* isoText) {
    return QDateTime::fromString(isoText, Qt::ISODateWithMs);
}

TEST(DateUtil, FormatsInLocalTime) {
    const QDateTime date = at("2014-03-07T19:05:02.040");
    EXPECT_EQ(DateUtil::formatDate(date), "2014-03-07 19:05:02");
    EXPECT_EQ(DateUtil::formatDate(date.toUTC(), "yyyy年MM月dd日  HH:mm"), "2014年03月07日  19:05");
    EXPECT_EQ(DateUtil::formatDate(date, "yy/M/d at SSS"), "14/3/7 at 040");
    EXPECT_EQ(DateUtil::formatDate({}), "");
    EXPECT_EQ(DateUtil::formatMilliseconds(0), "1970-01-01 08:00:00");
    EXPECT_EQ(DateUtil::formatMilliseconds(kNaN), "");
}

TEST(DateUtil, ParsesByPositionAndRollsOver) {
    // Fields are found by their place in the format, so the separators needn't match. A missing
    // day becomes 1. Two-digit years up to 69 belong to 2000 and those from 70 to 1900. Day 30 of
    // February rolls on to 2 March, and month or day 0 rolls back to the one before.
    const std::array<const char*, 3> cases[] = {
        {"2014-03-07 10:20:30", "yyyy-MM-dd", "2014-03-07T00:00"},
        {"2014-03-07 10:20:30.045", "yyyy-MM-dd HH:mm:ss.SSS", "2014-03-07T10:20:30.045"},
        {"2014年03月", "yyyy-MM-dd", "2014-03-01T00:00"},
        {"69-03-07", "yy-MM-dd", "2069-03-07T00:00"},
        {"70-03-07", "yy-MM-dd", "1970-03-07T00:00"},
        {"2014-02-30", "yyyy-MM-dd", "2014-03-02T00:00"},
        {"2014-00-10", "yyyy-MM-dd", "2013-12-10T00:00"},
        {"2014-03-00", "yyyy-MM-dd", "2014-02-28T00:00"},
    };
    for (const auto& [text, format, expected] : cases)
        EXPECT_EQ(DateUtil::unformatDate(text, format), at(expected));

    // Rolling over has limits: month 13, day 32, hour 24 and minute 60 are refused, as are signs
    // and fields cut short.
    for (const char* text : {"", "201", "2014-3-7", "2014-13-01", "2014-01-32", "2014-+1-01", "2014-01-01 24",
                             "2014-01-01 23:60", "2014-01-0"}) {
        EXPECT_FALSE(DateUtil::unformatDate(text, "yyyy-MM-dd HH:mm").isValid()) << text;
    }
}

TEST(DateUtil, TakesWhatIsMissingFromThePresent) {
    test::TestHost host;
    host.setNow(at("2026-01-31T10:20"));
    EXPECT_EQ(DateUtil::unformatDate("03-07", "MM-dd"), at("2026-03-07T00:00"));
    EXPECT_EQ(DateUtil::numToDateString(2014.9, "y", "yyyy-MM-dd HH:mm"), "2014-01-31 10:20");
    // Month 1, counted from 0, is February. The present day, 31, doesn't exist there and is held
    // to 28, not rolled over into March.
    EXPECT_EQ(DateUtil::numToDateString(2014 * 12 + 1.5, "M", "yyyy-MM-dd"), "2014-02-28");
}

TEST(DateUtil, KnowsTheCalendar) {
    EXPECT_EQ(DateUtil::getMonthDayNumber(2000),
              (std::array{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}));
    EXPECT_EQ(DateUtil::getDayNumberOfMonth(1900, 2), 28);
    EXPECT_EQ(DateUtil::getCaculateWeekDay(2014, 3, 9), Value(0));
    EXPECT_EQ(DateUtil::getCaculateWeekDay(2014, 3, 7, "text"), Value("星期五"));
    EXPECT_EQ(DateUtil::dateArithmetic(at("2014-03-01T08:00"), "-", 1), at("2014-02-28T08:00"));
    EXPECT_EQ(DateUtil::dateArithmetic(at("2014-03-01T08:00"), "*", 1), at("2014-03-01T08:00"));
}

TEST(DateUtil, TurnsDatesIntoNumbers) {
    const QDateTime date = at("2014-04-15T12:00");
    // April is month 3 counted from 0, and day 15 of 30 adds a half. By months, noon counts as
    // well, hence 15.5 / 30.
    EXPECT_DOUBLE_EQ(DateUtil::getDateNum(date, "y"), 2014 + 3.5 / 12);
    EXPECT_DOUBLE_EQ(DateUtil::getDateNum(date, "M"), 2014 * 12 + 3 + 15.5 / 30);
    EXPECT_TRUE(std::isnan(DateUtil::getDateNum(date, "S")));
    for (const char* precision : {"d", "H", "m", "s"}) {
        EXPECT_EQ(
            DateUtil::numToDateString(DateUtil::getDateNum(date, precision), precision, "MM-dd HH:mm:ss"),
            "04-15 12:00:00");
    }
    EXPECT_EQ(DateUtil::numToDateString(1, "S", "yyyy"), "");

    // The epoch is 08:00 local time, so 08:00 on 2 and 3 January are 24 and 48 hours after it. The
    // unreadable row is skipped.
    const Array rows{Record{{"on", "1970-01-03 08"}}, Record{{"on", "never"}},
                     Record{{"on", "1970-01-02 08"}}};
    const MinMax hours = DateUtil::getMinAndMaxByField(rows, "on", "yyyy-MM-dd HH");
    EXPECT_EQ(std::pair(hours.min, hours.max), std::pair(24.0, 48.0));
}

}  // namespace
}  // namespace kelo

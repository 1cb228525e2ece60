/*
 * Checks how the server reads the date texts of the app and counts a baby's age in months.
 */
#include "server/model/dates.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace standin {
namespace {

TEST(ServerDates, ReadsTheAppsTexts) {
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-11", "2026-03-11T00:00:00"},
        {"2026-03-11 10:20", "2026-03-11T10:20:00"},
        {"2026-03-11 10:20:30", "2026-03-11T10:20:30"},
        {"2026-02-31 24:00:00", "2026-02-28T23:59:59"},
        {"2026-12-31 24:00:00", "2026-12-31T23:59:59"},
        {"2026-13-31 24:00:00", ""},
        {"2026-02-31", ""},
    };
    for (const auto& [text, iso] : cases) EXPECT_EQ(parseDate(text).toString(Qt::ISODate), iso) << text;
}

TEST(ServerDates, TheMonthAgeGoesUpOnTheBirthdaysDay) {
    // One day before the 5th the fourteenth month is not yet complete.
    EXPECT_EQ(monthAge(parseDate("2025-01-05"), parseDate("2026-03-04")), 13);
    EXPECT_EQ(monthAge(parseDate("2025-01-05"), parseDate("2026-03-05")), 14);
}

}  // namespace
}  // namespace standin

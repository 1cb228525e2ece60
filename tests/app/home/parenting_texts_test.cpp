/*
 * Checks the advice shown to parents for a child's age and the line that counts the days since
 * they joined. The bands of ages must follow one another without gaps or overlaps, and an age
 * outside them falls back to the general text.
 */
#include "app/home/parenting_texts.h"

#include "support/framework/framework_test.h"

namespace yumo {
namespace {

using ParentingTexts = test::FrameworkTest;

TEST_F(ParentingTexts, EachAgeHasTheTextOfItsBand) {
    const ArrayList bands = home::ageBands();
    ASSERT_EQ(bands.length(), 14);
    // Holds the month at which the next band has to start, from 0 on; each band sets it to the
    // month after its own end.
    int next = 0;
    for (const Value& band : bands) {
        EXPECT_EQ(band["startAge"].toInt(), next) << "the bands leave no month out";
        next = band["endAge"].toInt() + 1;
        const int length = static_cast<int>(band["content"].toString().size());
        EXPECT_TRUE(length >= 75 && length <= 128) << length;
    }
    // The last band therefore ends with month 84.
    EXPECT_EQ(next, 85);

    EXPECT_EQ(home::ageBandText(bands, 0), bands.getItemAt(0)["content"].toString());
    // 24 and 25 are neighbours on both sides of a border, so the end of a band must belong to it;
    // 84 is the very last month.
    const std::pair<int, const char*> cases[] = {{2, "宝贝1-2个月了，"},
                                                 {24, "宝贝21-24个月了，"},
                                                 {25, "宝贝25-36个月了，"},
                                                 {84, "宝贝73-84个月了，"}};
    for (const auto& [months, start] : cases) EXPECT_TRUE(home::ageBandText(bands, months).startsWith(start));
    for (const int months : {85, -1}) EXPECT_EQ(home::ageBandText(bands, months), home::generalText());
}

TEST_F(ParentingTexts, DaysTogetherAreRoundedHalfUp) {
    const QDateTime now = QDateTime(QDate(2026, 3, 11), QTime(10, 20));
    // Ten days and 3 hours stay 10 days; 11 hours round down to 0 and 13 hours up to 1.
    const std::pair<qint64, const char*> cases[] = {{(10 * 24 + 3) * 3600, "亲，我们与你一起成长了10天"},
                                                    {11 * 3600, "亲，我们与你一起成长了0天"},
                                                    {13 * 3600, "亲，我们与你一起成长了1天"}};
    for (const auto& [secondsAgo, line] : cases) {
        EXPECT_EQ(home::companionshipLine(Record{{"regdate", now.addSecs(-secondsAgo)}}, now), line);
    }
    // Without a registration date there is nothing to count, so the line speaks of the future and
    // holds no number.
    EXPECT_EQ(home::companionshipLine(Record{{"bname", "豆豆"}}, now), "亲，我们将与你一起成长了！");
}

}  // namespace
}  // namespace yumo

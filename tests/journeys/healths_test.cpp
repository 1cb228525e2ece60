/*
 * Checks the health overview page and a single summary row, both built in the test instead of
 * being reached by taps. The page is created from its class path by reflection. The row gets the
 * text that healthSummary makes from a kind and a record, and is then read off the screen.
 */
#include "app/health/healths.h"

#include "app/health/health_item.h"
#include "framework/reflect/reflect.h"
#include "support/app/journey.h"

namespace yumo {
namespace {

using health::healthSummary;

using HealthsJourney = test::Journey;

TEST_F(HealthsJourney, TheOverviewHasATitleAndAnEmptyBody) {
    startLoggedIn();
    const ClassInfo* type = Reflect::getClassByClassPath("kelo.yumo.health.Healths");
    ASSERT_NE(type, nullptr);
    open(*static_cast<UIComponent*>(type->create()));
    EXPECT_EQ(app.texts(), QStringList{"健康档案"});
}

TEST_F(HealthsJourney, ASummaryRowShowsTheValueWithItsUnitAndTheAgeThen) {
    EXPECT_EQ(healthSummary("身高", Record{{"value", 75.5}}), "75.5cm");
    EXPECT_EQ(healthSummary("体重", Record{{"value", 9.6}}), "9.6kg");
    // A null record gives an empty text, with no bare unit left over.
    EXPECT_EQ(healthSummary("身高", nullptr), "");
    EXPECT_EQ(healthSummary("病历卡", Record{{"value", 3}}), "查看");

    // The row is given only a moment, so the age it shows depends on the baby that the login
    // brings.
    startLoggedIn();
    auto& page = create<Page>();
    auto& row = create<health::HealthItem>();
    row.setWidth(720);
    row.setIcon("images/more.png");
    row.setIconText("身高");
    row.setInfo(healthSummary("身高", Record{{"value", 75.5}}));
    row.setDateline(QDateTime(QDate(2026, 1, 10), QTime(9, 32)));
    page.setPageMiddle(row);
    open(page);
    EXPECT_TRUE(app.shows("75.5cm"));
    EXPECT_TRUE(app.shows("2026-01-10"));
    EXPECT_TRUE(app.shows("1岁"));
    app.screenshot("health-item");
}

}  // namespace
}  // namespace yumo

/*
 * Checks how the health service loads its table of growth standards and finds the text for an age
 * in it. The table is a configuration entry on the test server, which the tests rename or replace
 * before loading it through the service, and the lookups then work on what was loaded last.
 */
#include "app/health/health_service.h"
#include "framework/system/config.h"
#include "support/app/journey.h"

namespace test {
namespace {

using namespace kelo;
using yumo::health::HealthService;

class GrowthStandardsTest : public Journey {
protected:
    GrowthStandardsTest() { startLoggedIn(); }

    Value load() {
        Value answer;
        // The handler writes to a local variable, so the application has to settle before this
        // method returns. Without an answer the value stays null.
        HealthService::getStandards([&](const Value& table) { answer = table; });
        app.settle();
        return answer;
    }
};

TEST_F(GrowthStandardsTest, TheTableIsAskedForUntilThereIsOne) {
    app.server().sql("UPDATE configs SET name = 'gone'");
    EXPECT_EQ(load(), Value(nullptr));
    // A failed load must not be remembered as a result: lookups give an empty text, and the next
    // load asks again.
    EXPECT_EQ(HealthService::getStandardByAge(14, "height"), "");

    app.server().sql("UPDATE configs SET name = '身高体重标准表'");
    const Value table = load();
    EXPECT_EQ(HealthService::getStandard({}, "height"), "69——84");
    EXPECT_EQ(HealthService::getStandard(demo::startTime().addMonths(1), "weight"), "7.6——13.6");

    // The log is emptied first, so that the check below sees only what the repeated load sends.
    app.server().forgetRequests();
    EXPECT_EQ(load(), table);
    EXPECT_TRUE(app.server().calls().empty());
}

TEST_F(GrowthStandardsTest, TheLastRowThatAppliesGivesTheText) {
    const auto row = [](int startAge, int endAge, const char* field, double startValue) {
        return Record{{"startAge", startAge},
                      {"endAge", endAge},
                      {field, Record{{"startValue", startValue}, {"standard", 70}, {"endValue", 80.25}}}};
    };
    // Ages 6 and 9 each fall into two rows. At 6 the later one wins with 60; at 9 the later row
    // has no height, so it leaves the earlier text in place.
    const ArrayList rows(Array{row(0, 6, "height", 50), row(6, 9, "height", 60), row(9, 9, "weight", 7)});
    Config::updateConfig("身高体重标准表", rows, {});
    app.settle();
    // The lookups use the table held by the service, so the new rows count only after this load.
    load();

    const std::pair<int, const char*> cases[] = {
        {0, ""}, {5, "50——80.3"}, {6, "60——80.3"}, {9, "60——80.3"}, {10, ""}};
    for (const auto& [monthAge, text] : cases) {
        EXPECT_EQ(HealthService::getStandardByAge(monthAge, "height"), text) << monthAge;
    }
}

}  // namespace
}  // namespace test

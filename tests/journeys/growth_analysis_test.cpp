#include "app/analysis/growth_analysis.h"

#include "app/analysis/accompany_growth_line.h"
#include "app/analysis/analysis_rules.h"
#include "app/analysis/growth_line.h"
#include "app/analysis/independence_analysis.h"
#include "app/analysis/level_privilege.h"
#include "app/analysis/month_field.h"
#include "app/user/user_service.h"
#include "framework/system/application.h"
#include "support/app/journey.h"
#include "support/framework/wheels.h"
#include "support/server/fault.h"

namespace yumo {
namespace {

using namespace analysis;
using user::UserService;

class GrowthJourney : public test::Journey {
protected:
    void openAnalysis() {
        startLoggedIn();
        app.tap("我的");
        app.tap("成长趋势");
    }

    void pickMonth(const QString& year, const QString& month) {
        app.tap(app.find<MonthField>());
        test::turnWheels(app, {year, month});
        test::closePicker(app);
    }
};

TEST_F(GrowthJourney, TheOverviewShowsTheBabysGrowth) {
    openAnalysis();
    app.screenshot("growth-line");
    EXPECT_TRUE(app.shows("LV7"));
    EXPECT_TRUE(app.shows("本周成长值"));
    EXPECT_EQ(app.server().calls("getCurrentAnalysisData").size(), 1U);
    EXPECT_TRUE(app.shows("B 宝贝" + UserService::getDicValue("分值评语", "B")));
}

TEST_F(GrowthJourney, TheRowsNameTheFirstCaregiverOrNone) {
    app.server().once("getCurrentAnalysisData", test::Fault::rewrite([](const Value& reply) {
                          reply["data"].set("accompanyNumArr", Array{3, 1, 0});
                          reply["data"].set("scoreNumArr", Array{1, 2, "AB"});
                      }));
    openAnalysis();
    EXPECT_EQ(app.find<GrowthLine>().accompanyFormItem()->getValue(), "其他");
    EXPECT_TRUE(app.showsPart("AB 宝贝"));
    app.server().once("getCurrentAnalysisData", test::Fault::rewrite([](const Value& reply) {
                          reply["data"].set("accompanyNumArr", Array{});
                      }));
    app.pullDown();
    EXPECT_EQ(app.find<GrowthLine>().accompanyFormItem()->getValue(), "无");
}

TEST_F(GrowthJourney, TheIndependenceOfAMonth) {
    openAnalysis();
    app.tap("看宝贝独立性趋势");
    app.screenshot("independence");
    const QDate twoBack = test::demo::startTime().date().addMonths(-2);
    pickMonth(twoBack.toString("yyyy年"), twoBack.toString("MM月"));
    EXPECT_EQ(app.server().lastCall("getIndependAnalysisData").args[1],
              twoBack.toString("yyyy-MM") + "-31 24:00:00");
    EXPECT_TRUE(app.shows("宝宝独立性：强"));
    for (const char* share : {"75%", "8.3%", "16.7%"}) EXPECT_TRUE(app.shows(share)) << share;
    app.screenshot("independence-strong");

    const QDate threeBack = twoBack.addMonths(-1);
    pickMonth(threeBack.toString("yyyy年"), threeBack.toString("MM月"));
    EXPECT_EQ(app.count("0%"), 3) << "an empty month leaves nothing of the one before";
    EXPECT_TRUE(app.shows("宝宝独立性：弱"));
}

TEST_F(GrowthJourney, TheCaregiversOfThisMonth) {
    openAnalysis();
    app.tap("看谁把宝贝照顾的好");
    app.screenshot("caregivers");
    const Chart& chart = *app.find<AccompanyGrowthLine>().chart();
    EXPECT_EQ(chart.endValue(), 8);
    EXPECT_EQ(chart.stepSize(), 2);
    for (const char* mark : {"0", "2", "4", "6", "8"}) EXPECT_TRUE(app.shows(mark)) << mark;
    EXPECT_EQ(app.count("7"), 2) << "the point and the row of 妈妈";
}

TEST_F(GrowthJourney, TheLevelsNeedNoCall) {
    openAnalysis();
    const std::size_t requests = app.server().requests().size();
    app.tap("等级特权");
    app.screenshot("level-privilege");
    EXPECT_EQ(app.server().requests().size(), requests);
    EXPECT_TRUE(app.showsPart("下次获得特权在LV8"));
    app.tap(*app.findAll<LevelItem>().front());
    EXPECT_EQ(app.find<LevelItem>().level, 6);
    app.tapPicture("images/usercenter/left.png");
    app.tap(*app.findAll<LevelItem>()[5]);
    EXPECT_TRUE(app.shows("到达LV5等级，需300个成长值"));
    for (int taps = 0; taps < 2; ++taps) app.tapPicture("images/arrow.png");
    EXPECT_EQ(app.find<LevelItem>().level, 6) << "the last page holds the last level";
    EXPECT_EQ(app.findAll<LevelItem>().size(), 6U);
    app.tap("成长曲线");
    EXPECT_EQ(app.server().calls("getCurrentAnalysisData").size(), 2U) << "the overview is built afresh";
}

TEST(AnalysisRules, AxesOfEvenSteps) {
    const std::tuple<int, int, int> axes[] = {{0, 1, 1},    {1, 1, 1},    {6, 1, 6},
                                              {7, 2, 8},    {13, 2, 14},  {14, 5, 15},
                                              {34, 10, 40}, {67, 20, 80}, {134, 50, 150}};
    for (const auto& [largest, step, end] : axes) {
        const Axis axis = axisOf(0, largest, 45, 300);
        EXPECT_EQ(axis.step, step) << largest;
        EXPECT_EQ(axis.end, end) << largest;
    }
    EXPECT_EQ(axisOf(5, 1, 45, 300).end, 1) << "no step of its own: the axis from 0 to 1";

    EXPECT_EQ(percentText(20, 120), "16.7%");
    EXPECT_EQ(monthEndDate("2026年02月"), "2026-02-31 24:00:00");
}

}  // namespace
}  // namespace yumo

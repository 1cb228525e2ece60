/*
 * Walks through the growth overview and the pages opened from it: independence by month,
 * caregivers by month and level privileges. It ends with the arithmetic of the chart axis and the
 * text rules, which need no journey. The overview loads its figures on opening and hands them on,
 * so the month pages ask the server only once another month is picked. In the count arrays of the
 * replies the index is the caregiver's id, and one last element is added that names the index of
 * the largest count.
 */
#include "app/analysis/growth_analysis.h"

#include <cmath>
#include <limits>

#include "app/analysis/accompany_growth_line.h"
#include "app/analysis/analysis_rules.h"
#include "app/analysis/growth_line.h"
#include "app/analysis/independence_analysis.h"
#include "app/analysis/level_privilege.h"
#include "app/analysis/month_field.h"
#include "app/open_page.h"
#include "app/user/user_service.h"
#include "framework/component/form_item.h"
#include "framework/component/label.h"
#include "framework/reflect/reflect.h"
#include "framework/system/application.h"
#include "support/app/journey.h"
#include "support/framework/framework_test.h"
#include "support/framework/wheels.h"
#include "support/server/fault.h"

namespace yumo {
namespace {

using namespace analysis;
using user::UserService;

// Login waits for openAnalysis() and is not done in a constructor, so a test can first queue a
// fault for the login reply or for the overview's first load.
class GrowthJourney : public test::Journey {
protected:
    void openAnalysis() {
        startLoggedIn();
        app.tap("我的");
        app.tap("成长趋势");
    }

    // The texts must match the wheels' own entries, such as "2026年" and "02月". The page loads when
    // the picker closes, not while the wheels turn.
    void pickMonth(const QString& year, const QString& month) {
        app.tap(app.find<MonthField>());
        test::turnWheels(app, {year, month});
        test::closePicker(app);
    }

    void pickMonth(QDate month) { pickMonth(month.toString("yyyy年"), month.toString("MM月")); }
};

/// The row of the caregiver table under the chart's category of the same name: its count and what was
/// achieved.
QString tableRow(test::Driver& app, const QString& caption) {
    // The caption stands in the chart and again in the table, so index 1 takes the second match.
    // The joined text reads caption, count, then the second value if there is one, as in "妈妈 3 2".
    return app.textsIn(app.around<FormItem>(caption, 1)).join(' ');
}

// Months are counted from the demo's start time and not from the machine's clock, so the expected
// texts do not change with the day of the run.
QDate thisMonth() {
    return test::demo::startTime().date();
}

TEST_F(GrowthJourney, TheOverviewShowsTheBabysGrowth) {
    openAnalysis();
    app.screenshot("growth-line");
    EXPECT_TRUE(app.shows("LV7"));
    EXPECT_TRUE(app.shows("本周成长值"));
    EXPECT_EQ(app.server().lastCall("getCurrentAnalysisData").args.toString(), "1,true");
    // The letter of the best score comes first, then the fixed word, then the phrase that the
    // dictionary holds under that letter.
    EXPECT_TRUE(app.shows("B 宝贝" + UserService::getDicValue("分值评语", "B")));
    EXPECT_TRUE(app.shows("我的    +19%"));
    EXPECT_EQ(app.find<GrowthLine>().data()["scoreNumArr"].size(), 4) << "the best score leaves the list";
}

TEST_F(GrowthJourney, LongValuesAreShownWhole) {
    app.server().once("getCurrentAnalysisData", test::Fault::rewrite([](const Value& reply) {
                          // Too large for a 32-bit int, yet a double holds it exactly, so the
                          // label has to print all 15 digits and no exponent.
                          reply["data"].set("growthValue", 123456789012345.0);
                          reply["data"].set("myGrowthValuePercent", "1234567890123456789012345678%");
                          reply["data"].set("scoreNumArr", Array{1234567890, 2, "AB"});
                      }));
    openAnalysis();
    app.screenshot("growth-line-long-values");
    for (const char* value : {"123456789012345", "我的    +1234567890123456789012345678%", "1234567890"}) {
        const Label& label = app.around<Label>(value);
        // Compares the width of the text with the width of its own label, which fails if the label
        // would cut the text off.
        EXPECT_LE(label.textWidth(), label.width()) << value;
    }
}

TEST_F(GrowthJourney, TheRowsNameTheFirstCaregiverOrNone) {
    app.server().once("getCurrentAnalysisData", test::Fault::rewrite([](const Value& reply) {
                          // The last element, 0, names the index of the largest count. Index 0
                          // holds 3 and belongs to "其他", hence the name in the row.
                          reply["data"].set("accompanyNumArr", Array{3, 1, 0});
                          reply["data"].set("scoreNumArr", Array{1, 2, "AB"});
                      }));
    openAnalysis();
    EXPECT_EQ(app.find<GrowthLine>().accompanyFormItem()->getValue(), "其他");
    EXPECT_TRUE(app.showsPart("AB 宝贝"));
    app.server().once("getCurrentAnalysisData", test::Fault::rewrite([](const Value& reply) {
                          // An empty array has no last element to name anyone, so the row must
                          // fall back to "无".
                          reply["data"].set("accompanyNumArr", Array{});
                      }));
    app.pullDown();
    EXPECT_EQ(app.find<GrowthLine>().accompanyFormItem()->getValue(), "无");
}

TEST_F(GrowthJourney, TheIndependenceOfAMonth) {
    openAnalysis();
    app.tap("看宝贝独立性趋势");
    app.screenshot("independence");
    EXPECT_TRUE(app.shows("15")) << "the overview's record, counted this month";
    // The current month is drawn from figures the overview already has, so opening the page sends
    // no request.
    EXPECT_EQ(app.server().calls("getIndependAnalysisData").size(), 0U);
    const QDate twoBack = test::demo::startTime().date().addMonths(-2);
    pickMonth(twoBack.toString("yyyy年"), twoBack.toString("MM月"));
    EXPECT_EQ(app.server().lastCall("getIndependAnalysisData").args[1],
              twoBack.toString("yyyy-MM") + "-31 24:00:00");
    EXPECT_TRUE(app.shows("宝宝独立性：强"));
    for (const char* share : {"75%", "8.3%", "16.7%"}) EXPECT_TRUE(app.shows(share)) << share;
    EXPECT_NEAR(app.find<IndepentMiddle>().arrow()->rotation(), 318, 0.1);
    app.screenshot("independence-strong");

    const QDate threeBack = twoBack.addMonths(-1);
    pickMonth(threeBack.toString("yyyy年"), threeBack.toString("MM月"));
    EXPECT_EQ(app.count("0%"), 3) << "an empty month leaves nothing of the one before";
    EXPECT_TRUE(app.shows("宝宝独立性：弱"));

    app.server().once("getIndependAnalysisData", test::Fault::data(nullptr));
    // This month showed 75% earlier in the test. Zeros now prove that it was asked for again and
    // that the null reply cleared the figures.
    pickMonth(twoBack);
    EXPECT_EQ(app.count("0%"), 3) << "a null reply shows an empty gauge and table";
    EXPECT_EQ(app.find<IndepentMiddle>().arrow()->rotation(), 0);
}

TEST_F(GrowthJourney, TheCaregiversOfThisMonth) {
    openAnalysis();
    app.tap("看谁把宝贝照顾的好");
    app.screenshot("caregivers");
    const Chart& chart = *app.find<AccompanyGrowthLine>().chart();
    // The largest count is 7, which gives steps of 2 and an axis that ends at 8, the first
    // multiple of 2 not below 7.
    EXPECT_EQ(chart.endValue(), 8);
    EXPECT_EQ(chart.stepSize(), 2);
    for (const char* mark : {"0", "2", "4", "6", "8"}) EXPECT_TRUE(app.shows(mark)) << mark;
    const Label& topMark = app.around<Label>("8");
    EXPECT_EQ(QRectF(topMark.x(), topMark.y(), topMark.width(), topMark.height()),
              QRectF(0, chart.top - scaled(20), scaled(60), scaled(40)))
        << "right-aligned in the column left of the axis, centred on its line";
    EXPECT_EQ(app.count("7"), 2) << "the point and the row of 妈妈";
}

TEST_F(GrowthJourney, APartialReplyKeepsWhatItLacksAndANullOneChangesNothing) {
    app.server().once("getCurrentAnalysisData",
                      test::Fault::data(Record{{"growthValue", 900}, {"scoreNumArr", Array{1, "x", "AB"}}}));
    openAnalysis();
    EXPECT_TRUE(app.shows("900"));
    EXPECT_TRUE(app.shows("LV7")) << "the current baby's level stays";
    EXPECT_TRUE(app.shows("我的    +0%"));
    EXPECT_TRUE(app.showsPart("AB 宝贝"));
    const GrowthLine& overview = app.find<GrowthLine>();
    // The circle points are relative to the block that holds the letter labels, so they are
    // converted to global coordinates before the pixel is read.
    const auto discColour = [&](int letter) {
        const platform::Node& block = *app.around<Label>("A").parent();
        return app.colorAt(block.localToGlobal(overview.circlePoint()[letter] - QPointF(40, 0)));
    };
    // The last element "AB" marks both A and B as best, so discs 0 and 1 share one colour and disc
    // 2 has the other.
    EXPECT_EQ(discColour(0), 0xA2D18B) << "A is among the best";
    EXPECT_EQ(discColour(1), 0xA2D18B);
    EXPECT_EQ(discColour(2), 0x6DCFF2);

    app.server().once("getCurrentAnalysisData", test::Fault::data(nullptr));
    app.pullDown();
    EXPECT_TRUE(app.shows("900")) << "a null reply changes nothing";
    // The second call proves that the pull reached the server, so the unchanged 900 is not just a
    // pull that did nothing.
    EXPECT_EQ(app.server().calls("getCurrentAnalysisData").size(), 2U);
}

TEST_F(GrowthJourney, ThePickerLoadsOnlyWhenItClosesOnAnotherMonth) {
    openAnalysis();
    app.tap("看宝贝独立性趋势");
    const QDate february = thisMonth().addMonths(-1);
    const QString shown = thisMonth().toString("yyyy年MM月");
    app.tap(app.find<MonthField>());
    // Wheel 1 is the month, after the year at 0. Turning it alone is enough because both months
    // lie in the same year.
    test::turnWheel(app, 1, february.toString("MM月"));
    EXPECT_TRUE(app.shows(february.toString("yyyy年MM月") + "\u00A0▼"));
    test::turnWheel(app, 1, thisMonth().toString("MM月"));
    EXPECT_TRUE(app.shows(february.toString("yyyy年MM月") + "\u00A0▼")) << "a turn back leaves the text";
    test::closePicker(app);
    // Closing restores the text of the month on show, and as the wheels ended where they began,
    // nothing is loaded.
    EXPECT_TRUE(app.shows(shown + "\u00A0▲"));
    EXPECT_EQ(app.server().calls("getIndependAnalysisData").size(), 0U);

    pickMonth(february);
    EXPECT_EQ(app.server().lastCall("getIndependAnalysisData").args[1],
              february.toString("yyyy-MM") + "-31 24:00:00");
    // February is on show, but the picker opens on the current month again. Closing it without a
    // turn is therefore a change of month and causes the second call.
    app.tap(app.find<MonthField>());
    test::closePicker(app);
    EXPECT_EQ(app.server().lastCall("getIndependAnalysisData").args[1],
              thisMonth().toString("yyyy-MM") + "-31 24:00:00")
        << "the wheels open on the current month";
    EXPECT_EQ(app.server().calls("getIndependAnalysisData").size(), 2U);
}

TEST_F(GrowthJourney, AShortReplyLeavesZerosWhereItDoesNotReach) {
    openAnalysis();
    app.tap("看谁把宝贝照顾的好");
    const auto& page = app.find<AccompanyGrowthLine>();
    // Read by caregiver id: 其他 (0) has 2, 妈妈 (1) has 3 and 爸爸 (2) has 5. The closing 2 names index
    // 2, so the axis ends at 5. The second array stops after id 1, so 爸爸 gets no second value.
    app.server().once("getAnalysisData", test::Fault::data(Record{{"accompanyNumArr", Array{2, 3, 5, 2}},
                                                                  {"accompanyNumArr2", Array{1, 2}}}));
    const QDate before = thisMonth().addMonths(-1);
    pickMonth(before);
    EXPECT_EQ(app.server().lastCall("getAnalysisData").args.toString(),
              "陪伴人,accompany,1," + before.toString("yyyy-MM") + "-31 24:00:00");
    app.screenshot("caregivers-short");
    EXPECT_EQ(tableRow(app, "妈妈"), "妈妈 3 2");
    EXPECT_EQ(tableRow(app, "爸爸"), "爸爸 5") << "no second value";
    EXPECT_EQ(tableRow(app, "爷爷"), "爷爷 0 0") << "nothing of the month before";
    EXPECT_EQ(tableRow(app, "其他"), "其他 2 1");
    // The chart is not ordered by id: 妈妈 comes first, 爷爷 is at 2 and 其他 goes last, although its id
    // is 0.
    EXPECT_EQ(page.chartDataProvider()[0]["y"], 3);
    EXPECT_EQ(page.chartDataProvider()[2]["y"], 0);
    EXPECT_EQ(page.chart()->endValue(), 5) << "the count at the index that the last element names";

    app.server().once("getAnalysisData", test::Fault::data(nullptr));
    pickMonth(before.addMonths(-1));
    EXPECT_EQ(tableRow(app, "妈妈"), "妈妈 0 0") << "a month of which the server knows nothing";
    EXPECT_EQ(page.chartDataProvider()[0]["y"], 0);
    // With nothing to count the axis still runs from 0 to 1, so it never has zero length.
    EXPECT_EQ(page.chart()->endValue(), 1);
}

TEST_F(GrowthJourney, CaregiverIdsWithAGapAgreeInChartAndTable) {
    app.server().once("login", test::Fault::rewrite([](const Value& reply) {
                          // Takes id 3 out of the dictionary that arrives with the login, so this
                          // fault has to be queued before openAnalysis() logs in.
                          reply["data"]["dic"]["data"]["陪伴人"].remove("3");
                      }));
    app.server().once("getCurrentAnalysisData",
                      test::Fault::data(Record{{"accompanyNumArr", Array{9, 1, 2, 3, 4, 5, 6, 1}}}));
    openAnalysis();
    app.tap("看谁把宝贝照顾的好");
    const auto& page = app.find<AccompanyGrowthLine>();
    QStringList points;
    for (const Value& point : page.chartDataProvider())
        points << point["x"].toString() + point["y"].toString();
    EXPECT_EQ(points.join(' '), "妈妈1 爸爸2 奶奶4 外公5 外婆6 其他9");
    EXPECT_EQ(tableRow(app, "奶奶"), "奶奶 4");
    // The closing 1 is taken at its word: the axis ends at the count of index 1, which is 1,
    // although index 0 holds 9.
    EXPECT_EQ(page.chart()->endValue(), 1) << "the count at index 1 is named the largest";
}

TEST_F(GrowthJourney, AnotherTraitIsChartedOverTheCaregivers) {
    openAnalysis();
    auto& overview = app.find<GrowthLine>();
    overview.heartLine(*overview.accompanyFormItem());
    // The handler is called directly and not through a tap, so the app must be given time to
    // finish opening the page.
    app.settle();
    const auto& page = app.find<AccompanyGrowthLine>();
    EXPECT_EQ(page.field, "heart");
    EXPECT_EQ(overview.accompanyFormItem()->data()["title"], "看谁把宝贝照顾的好");
    EXPECT_EQ(overview.accompanyFormItem()->data()["yName"], "性格指数");

    // The field name selects the array in the reply, "heart" plus "NumArr", just as "accompany"
    // does for the caregivers. 妈妈 gets the 6 at index 1 and 其他 the 4 at index 0.
    app.server().once("getAnalysisData", test::Fault::data(Record{{"heartNumArr", Array{4, 6, 0, 1}}}));
    const QDate before = thisMonth().addMonths(-1);
    pickMonth(before);
    EXPECT_EQ(app.server().lastCall("getAnalysisData").args.toString(),
              "心理情绪,heart,1," + before.toString("yyyy-MM") + "-31 24:00:00");
    EXPECT_EQ(page.chartDataProvider()[0]["y"], 6);
    EXPECT_EQ(tableRow(app, "其他"), "其他 4");
}

TEST_F(GrowthJourney, ARowTappedBeforeAnyReplyOpensAMonthOfZeros) {
    startLoggedIn();
    app.server().once("getCurrentAnalysisData", test::Fault::data(nullptr));
    const Ref<UIComponent> page = pages::make(pages::growthAnalysis);
    ASSERT_NE(dynamic_cast<GrowthAnalysis*>(page.get()), nullptr) << "the menus open it by its class path";
    open(*page);
    app.tap("看谁把宝贝照顾的好");
    // The overview never received figures, so the page opens on null data and has to draw zeros
    // from it.
    EXPECT_TRUE(app.find<AccompanyGrowthLine>().data().isNull());
    EXPECT_EQ(app.find<AccompanyGrowthLine>().chart()->endValue(), 1);
    EXPECT_EQ(tableRow(app, "妈妈"), "妈妈 0 0");
    app.back();
    app.tap("看宝贝独立性趋势");
    EXPECT_TRUE(app.shows("宝宝独立性：弱"));
    EXPECT_EQ(app.count("0%"), 3);
}

TEST_F(GrowthJourney, TheLevelsNeedNoCall) {
    openAnalysis();
    // Counts requests of every kind, so a call under any method name would fail the check that
    // follows.
    const std::size_t requests = app.server().requests().size();
    app.tap("等级特权");
    app.screenshot("level-privilege");
    EXPECT_EQ(app.server().requests().size(), requests);
    EXPECT_TRUE(app.showsPart("下次获得特权在LV8"));
    const std::vector<LevelItem*> cells = app.findAll<LevelItem>();
    // Written as cell + 1 < size because size() - 1 would wrap around on an empty list. The last
    // cell is left out, as the check is for the separator between two cells.
    for (std::size_t cell = 0; cell + 1 < cells.size(); ++cell) {
        // The pixel that the separator after the cell begins on, a shade past any rounding of the edge.
        const QPointF edge = cells[cell]->localToGlobal({cells[cell]->width(), 10});
        // Rounds the edge to the nearest pixel: 100.3 gives 100 and 100.5 gives 101. The 1e-6
        // keeps an edge computed as 100.4999999 from landing one pixel short.
        EXPECT_EQ(app.colorAt({std::floor(edge.x() + 0.5 + 1e-6), edge.y()}), 0xFFFFFF) << "after " << cell;
    }
    app.tap(*app.findAll<LevelItem>().front());
    EXPECT_EQ(app.find<LevelItem>().level, 6);
    app.tapPicture("images/usercenter/left.png");
    // One page back, the six cells start at level 0, so the cell at index 5 is LV5.
    app.tap(*app.findAll<LevelItem>()[5]);
    EXPECT_TRUE(app.shows("到达LV5等级，需300个成长值"));
    app.tapPicture("images/usercenter/left.png");
    EXPECT_EQ(app.find<LevelItem>().level, 0) << "the first page stays";
    app.pullDown();
    EXPECT_EQ(app.find<LevelItem>().level, 6) << "a pull returns to the baby's page";
    EXPECT_TRUE(app.showsPart("下次获得特权在LV8"));
    app.tapPicture("images/usercenter/left.png");
    // The page was just turned back to level 0. The first tap reaches level 6 and the second must
    // not go beyond it.
    for (int taps = 0; taps < 2; ++taps) app.tapPicture("images/arrow.png");
    EXPECT_EQ(app.find<LevelItem>().level, 6) << "the last page holds the last level";
    EXPECT_EQ(app.findAll<LevelItem>().size(), 6U);
    app.tap("成长曲线");
    EXPECT_EQ(app.server().calls("getCurrentAnalysisData").size(), 2U) << "the overview is built afresh";
}

/// Sets the figures of a chart and works out its axis, without drawing it.
class ChartAxis : public Chart {
public:
    // The calculation reads its input from these fields. They are set afresh on each call because
    // the tests reuse one chart for many figures.
    void calculate(int dataMax, double pixels, int dataMin = 0) {
        dataMinValue = dataMin;
        dataMaxValue = dataMax;
        yPixelLength = pixels;
        calculateStepSizeAndGridNumber();
    }
};

using ChartAxes = test::FrameworkTest;

TEST_F(ChartAxes, GoInEvenStepsFromZero) {
    auto& chart = create<ChartAxis>();
    // This minimum distance between marks decides the steps below: 300 units hold 300 / 45, about
    // 6.67, intervals.
    EXPECT_EQ(chart.minMarkWH(), scaled(45));
    // the largest value; the step, the axis end and the grid intervals over 300 units
    const std::tuple<int, int, int, int> axes[] = {{0, 1, 1, 1},    {1, 1, 1, 1},      {6, 1, 6, 6},
                                                   {7, 2, 8, 4},    {13, 2, 14, 7},    {14, 5, 15, 3},
                                                   {33, 5, 35, 7},  {34, 10, 40, 4},   {66, 10, 70, 7},
                                                   {67, 20, 80, 4}, {100, 20, 100, 5}, {134, 50, 150, 3}};
    // The largest value divided by 6.67 is the raw step, rounded up to 1, 2 or 5 times a power of
    // ten. For 13 it is 1.95, so 2, and for 14 it is 2.1, so 5. The end is the step times the
    // intervals: 14 needs 3 steps of 5, which is 15.
    for (const auto& [largest, step, end, grids] : axes) {
        chart.calculate(largest, scaled(300));
        EXPECT_EQ(chart.stepSize(), step) << largest;
        EXPECT_EQ(chart.endValue(), end) << largest;
        EXPECT_EQ(chart.gridNumber(), grids) << largest;
    }
    chart.calculate(67, scaled(300));
    EXPECT_EQ(chart.magnitudes(), 1) << "20 is 2 tens";
    chart.calculate(6, scaled(300));
    EXPECT_EQ(chart.magnitudes(), 1) << "a raw step below 1 gives the step 1";

    // The smallest value, 5, lies above the largest, 1, so there is no span to divide.
    chart.calculate(1, scaled(300), 5);
    EXPECT_EQ(chart.endValue(), 1) << "no step of its own: the axis from 0 to 1";
    // None of these lengths can be divided into intervals. NaN is the subtle one, since each
    // ordered comparison with it is false and a plain test for zero or less lets it through.
    for (const double pixels : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        chart.calculate(5, pixels);
        EXPECT_EQ(chart.stepSize(), 1) << pixels;
        EXPECT_EQ(chart.endValue(), 1) << pixels;
    }
}

TEST(AnalysisRules, PercentsAndMonthEnds) {
    // 20 / 120 is 16.666… percent, rounded to one decimal place.
    EXPECT_EQ(percentText(20, 120), "16.7%");
    // The day is 31 even in February, so the result is a text bound for the server and not a date
    // to parse.
    EXPECT_EQ(monthEndDate("2026年02月"), "2026-02-31 24:00:00");
}

}  // namespace
}  // namespace yumo

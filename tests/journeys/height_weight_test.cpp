/*
 * Drives the height and weight page through the running app against the test server: opening it,
 * saving a measurement, and pulling to load again. Results are read at two ends, in the texts on
 * the screen and in the arguments of the recorded service calls. Where a reply must differ from
 * the demo data, a one-time fault is set just before the action that asks for it.
 */
#include "app/health/heightweight/height_weight.h"

#include "support/app/journey.h"
#include "support/framework/wheels.h"

namespace yumo {
namespace {

using health::HeightWeight;
using test::Fault;

class HeightWeightJourney : public test::Journey {
protected:
    /// Through the user centre's health tools, which open the page by its class path.
    void openPage(const QString& tool = "身高") {
        startLoggedIn();
        app.tap("我的");
        app.tap(tool);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_FALSE(app.findAll<HeightWeight>().empty());
    }
};

TEST_F(HeightWeightJourney, ASavedHeightReplacesEveryLineOfThePanel) {
    openPage();
    app.screenshot("height");
    EXPECT_TRUE(app.shows("2026年01月10日,宝宝1岁"));
    EXPECT_TRUE(app.shows("宝宝身高正常，继续保持哦！"));
    EXPECT_TRUE(app.shows("74\n厘米"));

    app.tap("74\n厘米");
    app.screenshot("height-record");
    test::expectCaptionsAtMargin(app, {"时间"});
    // One text for each wheel: 78 on the first and .5厘米 on the second make 78.5厘米.
    test::turnWheels(app, {"78", ".5厘米"});
    EXPECT_TRUE(app.shows("78.5厘米"));
    app.tap("保存");

    const test::Request saved = app.server().lastCall("addHeightWeightRecord");
    // Argument 2 is the kind of measurement: 0 here, 1 on the weight page.
    EXPECT_EQ(saved.args[2], 0);
    EXPECT_EQ(saved.args[3], "78.5");
    EXPECT_EQ(saved.args[4], "2026-03-11 00:00:00");
    EXPECT_EQ(saved.args[5], "2025-01-05");
    app.screenshot("height-saved");
    EXPECT_TRUE(app.shows("今天是2026年03月11日，宝宝1岁+2个月"));
    EXPECT_FALSE(app.showsPart("2026年01月10日"));
    EXPECT_TRUE(app.shows("宝宝身高正常，继续保持哦！"));
    const QStringList texts = app.texts();
    const int header = texts.indexOf("状态");
    ASSERT_GE(header, 0);
    // 状态 is the last column heading, so the four texts after it are the newest row. From
    // 2025-01-05 to 2026-03-11 is one year, two months and six days, shown as 1岁2月.
    EXPECT_EQ(texts.mid(header + 1, 4), QStringList({"2026-03-11", "1岁2月", "78.5厘米", "正常"}));
}

TEST_F(HeightWeightJourney, ASavedHeightTopsTheOpenTimeline) {
    startLoggedIn();
    app.tap("回忆");
    // The timeline has loaded by now. Emptying the log here means that the check below sees only
    // loads made after this point.
    app.server().forgetRequests();
    app.tap("我的");
    app.tap("身高");
    app.tap("74\n厘米");
    test::turnWheels(app, {"78", ".5厘米"});
    app.tap("保存");
    app.back();
    app.tap("回忆");
    EXPECT_TRUE(app.server().calls("loadMemoryDiary").empty()) << "the entry came without a load";
    EXPECT_TRUE(app.shows("身高：78.5 cm"));
    app.screenshot("height-in-timeline");
}

TEST_F(HeightWeightJourney, TheWeightPageSendsType1AndShowsKilograms) {
    openPage("体重");
    EXPECT_EQ(app.server().lastCall("getLastHealthRecord").args[2], 1);
    EXPECT_EQ(app.server().lastCall("getHeightWeightRecords").args[2], 1);
    EXPECT_TRUE(app.shows("9.6公斤"));

    app.tap("9.6\n公斤");
    app.tap("保存");
    // No wheel was turned, so the picker's starting value is sent: 1.0, not the latest weight of
    // 9.6. The panel then drops the zero and shows 1.
    EXPECT_EQ(app.server().lastCall("addHeightWeightRecord").args[3], "1.0");
    EXPECT_TRUE(app.shows("宝宝偏瘦，多摄入高蛋白食物！"));
    EXPECT_TRUE(app.shows("1\n公斤"));
    EXPECT_TRUE(app.shows("偏瘦"));
}

TEST_F(HeightWeightJourney, AnEntryWithoutStandardOrAboveTheRangeLeavesNoOldAdvice) {
    openPage();
    app.server().once("getLastHealthRecord", Fault::rewrite([](const Value& reply) {
                          // Result -2 with both bounds at 0 stands for a measurement that has no
                          // standard; the panel must fall back to its prompt and show no 小于 line.
                          reply["data"].set("result", -2);
                          reply["data"].set("startValue", 0);
                          reply["data"].set("endValue", 0);
                      }));
    app.pullDown();
    EXPECT_TRUE(app.shows("记录身高后，会有相关建议~"));
    EXPECT_FALSE(app.showsPart("小于"));
    EXPECT_EQ(app.count("状态"), 1) << "one header after a pull";

    app.server().once("getLastHealthRecord", Fault::rewrite([](const Value& reply) {
                          reply["data"].set("result", 3);
                          reply["data"].set("startValue", 71.25);
                      }));
    app.pullDown();
    EXPECT_TRUE(app.shows("宝宝比同龄人高，不错哦！"));

    const size_t loads = app.server().calls("getLastHealthRecord").size();
    app.pullUp();
    EXPECT_EQ(app.server().calls("getLastHealthRecord").size(), loads + 1) << "a pull up loads again too";
    EXPECT_EQ(app.count("状态"), 1);
}

TEST_F(HeightWeightJourney, WithoutTheServerOnlyTheHistorySaysSo) {
    startLoggedIn();
    // The server goes down after the login, which needs it, and before the page makes its first
    // requests.
    app.server().setDown(true);
    open(create<HeightWeight>());
    EXPECT_TRUE(app.dismissAlert("服务器无响应"));
    EXPECT_EQ(app.alertText(), "") << "the latest measurement fails quietly";
    EXPECT_TRUE(app.shows("记录身高"));
}

TEST_F(HeightWeightJourney, AFailedSaveKeepsTheRecordPage) {
    openPage();
    app.tap("74\n厘米");
    // A reply without data counts as a failed save, even though the call itself came back.
    app.server().once("addHeightWeightRecord", Fault::data(nullptr));
    app.tap("保存");
    EXPECT_TRUE(app.dismissAlert("保存失败!"));
    EXPECT_TRUE(app.shows("保存"));
}

}  // namespace
}  // namespace yumo

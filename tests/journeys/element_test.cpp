/*
 * Walks through the trace element checks as a parent would, from the user centre to typing values,
 * saving them and looking at the history. Most tests look at both ends: what the screen shows and
 * what the last addElement call carried to the server. Faults are armed before the tap that sends
 * the request, because a fault set later would miss it. Two tests take the server down and open
 * the page directly, so that its failure view comes up in place of the elements.
 */
#include "app/health/microelement/add_element_page.h"
#include "app/health/microelement/element_page.h"
#include "framework/component/form_item.h"
#include "framework/component/label.h"
#include "framework/component/numeric_stepper.h"
#include "support/app/journey.h"
#include "support/framework/screen_text.h"

namespace yumo {
namespace {

using test::Fault;

class ElementJourney : public test::Journey {
protected:
    /// Through the user centre's health tools, which open the page by its class path.
    void openElements() {
        startLoggedIn();
        app.tap("我的");
        app.tap("微量元素");
        ASSERT_FALSE(app.findAll<health::ElementPage>().empty());
    }
};

TEST_F(ElementJourney, ACheckIsSavedAsTypedAndGraded) {
    openElements();
    app.screenshot("elements-empty");
    EXPECT_TRUE(app.shows("检测元素"));
    EXPECT_TRUE(app.shows("1.锌"));
    EXPECT_TRUE(app.shows("62~110"));
    EXPECT_TRUE(app.shows("1.55~2.1"));
    app.tap("历史查看");
    EXPECT_TRUE(app.dismissAlert("无历史数据！"));

    app.tap("新增");
    app.screenshot("element-add");
    test::expectCaptionsAtMargin(app, {"锌", "铁", "时间"});
    app.typeInto("锌", "");
    app.tap("确定");
    EXPECT_TRUE(app.dismissAlert("请输入锌元素检测值！"));
    // The emptied field is turned down on the page itself, before a request goes out.
    EXPECT_TRUE(app.server().calls("addElement").empty());

    app.typeInto("锌", "76.5");
    app.tap("铁");
    app.typeInto("铅", "150");
    app.tap("确定");
    EXPECT_TRUE(app.dismissAlert("添加成功"));

    const Value check = app.server().lastCall("addElement").args[0];
    EXPECT_EQ(check["zinc"], 76.5);
    EXPECT_EQ(check["lead"], 150) << "a value above 10 is kept";
    // Nothing was typed for iron, so its starting 0 is sent, whereas the emptied zinc field was
    // refused above.
    EXPECT_EQ(check["iron"], 0);
    // The date was left as the page had set it. It travels as a full timestamp with the time at
    // midnight.
    EXPECT_EQ(check["check_date"], "2026-03-11 00:00:00");
    app.screenshot("elements-saved");
    EXPECT_TRUE(app.shows("76.5"));
    EXPECT_EQ(app.around<Label>("轻度异常").fontColor(), 0xFF9900u);
    EXPECT_EQ(app.around<Label>("铅").fontColor(), 0x000000u);
    EXPECT_EQ(app.around<Label>("严重异常").fontColor(), 0xFF0000u);

    app.tap("历史查看");
    app.screenshot("element-history");
    EXPECT_TRUE(app.showsPart("(2026-03-11)"));
    EXPECT_TRUE(app.showsPart("1岁+2个月"));
}

// A field starts at 0, and a parent taps it, once or twice, and types the value: 80, not 800 nor 080. Once
// typed, a value takes the caret where it is tapped.
TEST_F(ElementJourney, WhatIsTypedAfterATapReplacesTheFirstZero) {
    openElements();
    app.tap("新增");
    // Steppers are found by their order on the page: 0 is zinc and 1 is iron, as the saved check
    // confirms below.
    NumericStepper& zinc = app.find<NumericStepper>(0);
    app.tap(zinc);
    app.tap(zinc);
    EXPECT_EQ(zinc.selectionEndIndex() - zinc.selectionBeginIndex(), 1) << "the 0 is selected still";
    app.type("8");
    app.tap(zinc);
    EXPECT_EQ(zinc.selectionBeginIndex(), zinc.selectionEndIndex()) << "what the parent typed is kept";
    // The tap may have put the caret on either side of the 8. End moves it behind, so that the
    // next digit makes 80 and not 08.
    app.pressKey(platform::key::end);
    app.type("0");
    app.tap(app.find<NumericStepper>(1));
    app.type("1.2");
    // One press of the up key adds one step of 0.001, which turns 1.2 into the 1.201 expected
    // below.
    app.pressKey(platform::key::up);
    app.screenshot("element-typed");
    app.tap("确定");
    EXPECT_TRUE(app.dismissAlert("添加成功"));

    const Value check = app.server().lastCall("addElement").args[0];
    EXPECT_EQ(check["zinc"], 80);
    EXPECT_EQ(check["iron"], 1.201);
    EXPECT_TRUE(app.shows("80"));
}

TEST_F(ElementJourney, TheNewChecksValuesStandOffTheRightEdgeAsItsCaptionsOffTheLeft) {
    for (const QSize phone : {QSize(480, 854), QSize(1440, 2560)}) {
        startLoggedIn(phone);
        app.tap("我的");
        app.tap("微量元素");
        app.tap("新增");
        for (const char* caption : {"锌", "铅", "时间"}) {
            const auto& row = app.around<FormItem>(caption);
            const QRectF box = test::screenRect(row);
            // The cast is to a reference, so a row whose editor is no Text throws and fails the
            // test instead of being measured wrongly.
            const QRectF value = test::screenRect(dynamic_cast<Text&>(*row.componentUI()).textField());
            const double left = test::screenRect(app.around<Label>(caption).textField()).left() - box.left();
            // Compares the gap at the right of the value with the gap at the left of the caption.
            // If the caption starts 24 pixels inside the row, the value has to end about 24 pixels
            // before the row's right edge.
            EXPECT_NEAR(box.right() - value.right(), left, scaled(3)) << phone.width() << ' ' << caption;
        }
    }
}

TEST_F(ElementJourney, AFailedSaveKeepsTheValuesAndNoElementsSendNothing) {
    openElements();
    app.tap("新增");
    app.typeInto("锌", "80");
    // The null answer holds for one call only. The save reaches the server and is logged there,
    // but the page has to report it as failed.
    app.server().once("addElement", Fault::data(nullptr));
    app.tap("确定");
    EXPECT_TRUE(app.dismissAlert("添加失败"));
    EXPECT_TRUE(app.shows("80"));

    app.back();
    // Has to be armed before the tap, since the new-check page asks for the element list as it
    // opens.
    app.server().once("getAllMicroelements", Fault::data(nullptr));
    app.tap("新增");
    // Lets the null list arrive and replace the cached one. Without this wait the tap could still
    // find the old fields.
    app.settle();
    app.tap("确定");
    // The one call is the failed save from the first half. The tap just made must not add a
    // second.
    EXPECT_TRUE(app.server().calls("addElement").size() == 1) << "the cached list showed first, then none";
    EXPECT_TRUE(app.shows("时间"));
    EXPECT_FALSE(app.shows("锌"));
}

TEST_F(ElementJourney, TheServersLateElementListKeepsWhatWasTyped) {
    openElements();
    // The answer is kept back until release, so the page stands on its kept list while the value
    // goes in.
    app.server().once("getAllMicroelements", Fault::held());
    app.tap("新增");
    EXPECT_TRUE(app.shows("锌")) << "the kept list shows at once";
    // The spinner is up meanwhile, so the value is put in as a slow spinner would let it be typed.
    app.find<NumericStepper>(0).setValue(88.25);
    app.server().release("getAllMicroelements");
    app.settle();
    // The field shows three decimals, while the number sent below is plain 88.25.
    EXPECT_TRUE(app.shows("88.250"));
    app.tap("确定");
    app.dismissAlert("添加成功");
    EXPECT_EQ(app.server().lastCall("addElement").args[0]["zinc"], 88.25);
}

TEST_F(ElementJourney, WithoutTheServerTheFailureViewGivesWayToAPull) {
    startLoggedIn();
    app.server().setDown(true);
    open(create<health::ElementPage>());
    EXPECT_TRUE(app.showsPart("暂无网络连接"));
    // While the failure view is up the page has no element group, so code that fills in values
    // must allow for null here.
    EXPECT_EQ(app.find<health::ElementPage>().elementVGroup(), nullptr);
    app.server().setDown(false);
    app.pullDown();
    EXPECT_TRUE(app.shows("历史查看"));
}

// The page behind has no element group to update when the save comes back. The save must still
// reach the server and close the new-check page, and the failure view stays, as saving does not
// load the list.
TEST_F(ElementJourney, ACheckSavedOverTheFailureViewLeavesItAlone) {
    startLoggedIn();
    app.server().setDown(true);
    open(create<health::ElementPage>());
    ASSERT_TRUE(app.showsPart("暂无网络连接"));
    app.server().setDown(false);
    app.tap("新增");
    app.typeInto("锌", "70");
    app.tap("确定");
    EXPECT_TRUE(app.dismissAlert("添加成功"));
    EXPECT_TRUE(app.showsPart("暂无网络连接"));
    EXPECT_TRUE(app.findAll<health::AddElementPage>().empty()) << "the new-check page is gone";
    EXPECT_EQ(app.server().lastCall("addElement").args[0]["zinc"], 70);
}

}  // namespace
}  // namespace yumo

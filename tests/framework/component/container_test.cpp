/*
 * Tests how containers scroll, stack their children, share out a page and print. The Scrolling
 * fixture opens a titled page over a long list and lets every callback append to one log, so a
 * test can check the order of events as well as their number. The group tests need no gesture:
 * they change children directly and read positions, real height and scroll range. Where a motion
 * is to be watched or cut short, the finger is released on the stage itself instead of through
 * app.release().
 */
#include "framework/component/container.h"

#include "framework/component/h_group.h"
#include "framework/component/label.h"
#include "framework/component/page.h"
#include "framework/component/scroll.h"
#include "framework/component/v_group.h"
#include "framework/system/application.h"
#include "support/framework/framework_test.h"

namespace kelo {
namespace {

class Scrolling : public test::FrameworkTest {
protected:
    /// A page "全部,活动" over thirty rows, on top of a first page.
    Scrolling() {
        // This page stays underneath, so that the back arrow has something to return to; it is the
        // one child left in the application after going back.
        blankPage();
        list = create<VGroup>();
        list->setArgs(
            {prop::verticalScrollEnabled = true, prop::gap = 1,
             prop::scrollComplete = [this] { log.append("rest"); },
             prop::scrollRefresh = [this](Container&, bool down) { log.append(down ? "down" : "up"); }});
        for (int index = 0; index < 30; ++index) addRow(*list, QString("第%1行").arg(index));

        auto& page = create<Page>();
        page.setTitle("全部,活动");
        page.setTitleClick([this](UIComponent&, const QString& segment) { log.append(segment); });
        // Logs "attached" if the page still has a parent. The tests expect "beforeBack", which
        // pins that the page is already detached when the hook runs.
        page.setBeforeBack(
            [this](Page& leaving) { log.append(leaving.parent() ? "attached" : "beforeBack"); });
        page.setPageMiddle(*list);
        open(page);
    }

    void addRow(UIComponent& parent, const QString& text) {
        // 99 high plus the list's gap of 1 makes a pitch of 100, so row n starts at 100 * n in the
        // content.
        parent
            .build<Label>({prop::width = 720, prop::height = 99, prop::background = true,
                           prop::click = [this, text] { log.append(text); }})
            .setValue(text);
    }

    QStringList takeLog() { return std::exchange(log, {}); }

    // Held by Ref so that a test can still ask the list for its state after the page has been torn
    // down.
    Ref<VGroup> list;
    QStringList log;
};

TEST_F(Scrolling, SegmentsRowsAndTheBackArrowTakeTaps) {
    app.tap("活动");
    // The segment is already selected, so this second tap adds nothing to the log.
    app.tap("活动");
    EXPECT_EQ(app.around<Label>("活动").fontColor(), Theme::systemColor);
    EXPECT_EQ(app.around<Label>("活动").backgroundAlpha(), 1);
    EXPECT_EQ(app.around<Label>("活动").backgroundColor(), 0xFFFFFFu);
    EXPECT_EQ(app.around<Label>("全部").backgroundAlpha(), 0);
    app.tap("第2行");
    app.screenshot("framework-page");
    app.tapPicture("images/top/back.png");

    // A plain tap on a row also ends with the list's "rest". The title segments lie outside the
    // list and cause none.
    EXPECT_EQ(log, (QStringList{"活动", "第2行", "rest", "beforeBack"}));
    EXPECT_TRUE(list->isDestroyed());
    EXPECT_EQ(Application::current()->numChildren(), 1);
}

TEST_F(Scrolling, ADragScrollsAndShowsTheBarInsteadOfTapping) {
    app.press({300, 700});
    app.moveBy({0, -200});
    EXPECT_EQ(list->verticalScrollPosition(), 200);
    EXPECT_EQ(app.colorAt({715, 400}), 0xA0A0A0);
    // The finger rests before it lifts. The bar has gone by then, and the row under the finger
    // logs no tap.
    app.wait(1000);
    app.release();

    EXPECT_TRUE(app.findAll<Scroll>().empty());
    EXPECT_EQ(takeLog(), QStringList{"rest"});
    app.tap("第25行");
    EXPECT_TRUE(log.contains("第25行"));
}

TEST_F(Scrolling, AFlingGlidesOnAndSpringsBackIntoRange) {
    app.drag({300, 1100}, {0, -400}, true);
    // The finger covers 400, so anything beyond that comes from the glide.
    EXPECT_GT(list->verticalScrollPosition(), 500);

    // From 420 a drag of 400 alone would stop at 20; the glide carries the list on to the top,
    // where it must come to rest at exactly 0. The jump itself logs no "rest", so two drags give
    // two.
    list->positionChange(0, 420);
    app.drag({300, 200}, {0, 400}, true);
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    EXPECT_EQ(log, (QStringList{"rest", "rest"}));
}

TEST_F(Scrolling, AFlingPastTheTopStopsAtTheCapAndSpringsBackInFiveSteps) {
    app.press({300, 300});
    app.moveBy({0, 300});
    app.stage().finger().release(app.stage().finger().position());
    EXPECT_EQ(list->verticalScrollPosition(), 0) << "the release brings the pull back into range";
    EXPECT_GT(list->speedY(), 10);
    EXPECT_EQ(list->followMouse(), 0);

    // Glides frame by frame until followMouse() turns from 0 to -1, the sign that the spring back
    // has begun. The limit of 20 frames keeps a glide that never turns from hanging the test.
    for (int frame = 0; frame < 20 && list->followMouse() == 0; ++frame)
        app.host().advance(platform::kFrameMs);
    ASSERT_EQ(list->followMouse(), -1);
    EXPECT_EQ(list->verticalScrollPosition(), -100);
    EXPECT_EQ(list->speedY(), 20);
    // From the cap at -100 with speed 20 the list takes five frames: -80, -60, -40, -20 and 0. The
    // fifth is checked apart because it must also clear the speed and end the scrolling.
    for (const double offset : {-80, -60, -40, -20}) {
        app.host().advance(platform::kFrameMs);
        EXPECT_EQ(list->verticalScrollPosition(), offset);
    }
    app.host().advance(platform::kFrameMs);
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    EXPECT_EQ(list->speedY(), 0);
    EXPECT_FALSE(list->isScrolling());
}

TEST_F(Scrolling, AReleaseAgainstTheLastMoveStillSlowsDown) {
    app.press({300, 700});
    app.moveBy({15, -20});
    // The move led to (315, 680), so this release jumps by (-215, 20), against the move on both
    // axes. The glide must still run out.
    app.stage().finger().release({100, 700});
    app.settle();
    EXPECT_FALSE(list->isScrolling());
}

TEST_F(Scrolling, OnlyAFullPullRefreshesOrLoads) {
    app.press({300, 200});
    // 120 is short of a full pull: the hint asks to pull further and the release brings no
    // refresh. At 420 the hint changes, and the refresh is logged after "rest".
    app.moveBy({0, 120});
    EXPECT_TRUE(app.shows("下拉刷新"));
    app.release();
    EXPECT_EQ(takeLog(), QStringList{"rest"});

    app.press({300, 200});
    app.moveBy({0, 420});
    EXPECT_TRUE(app.shows("松开刷新"));
    app.screenshot("framework-pull-down");
    app.release();
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    EXPECT_EQ(takeLog(), (QStringList{"rest", "down"}));

    // Far beyond the content, so the position is brought back to the lower end, where an upward
    // pull asks for more rows.
    list->positionChange(0, 1e6);
    app.press({300, 1100});
    app.moveBy({0, -120});
    EXPECT_TRUE(app.shows("上拉加载"));
    // Adds to the 120 already pulled, 420 in all.
    app.moveBy({0, -300});
    EXPECT_TRUE(app.shows("松开加载"));
    app.release();
    EXPECT_EQ(takeLog(), (QStringList{"rest", "up"}));
    EXPECT_FALSE(app.shows("松开加载"));
}

TEST_F(Scrolling, AnOuterListThatMissesTheReleaseLetsGo) {
    auto& strip = create<HGroup>();
    strip.setArgs({prop::width = 720, prop::height = 300, prop::horizontalScrollEnabled = true});
    strip.refresh();
    list->addChildAt(strip, 0);

    // Too short for the list to take the input: the strip gets the release and stops it.
    app.drag({300, 200}, {0, 8});
    EXPECT_FALSE(list->isScrolling());
    EXPECT_EQ(list->verticalScrollPosition(), 0);

    // Long enough: now it is the strip that never sees the release.
    app.drag({300, 300}, {0, -100});
    EXPECT_FALSE(strip.isScrolling());
    // The list takes the input away from its rows during a drag and has to give it back, or later
    // taps would not reach them.
    EXPECT_TRUE(list->mouseChildren());
}

TEST_F(Scrolling, TheLockKeepsAListStill) {
    // A static switch, so it is not tied to this list.
    Container::setCanScroll(false);
    app.drag({300, 700}, {0, -200});
    EXPECT_EQ(list->verticalScrollPosition(), 0);
}

TEST_F(Scrolling, ATeardownStopsTheMotionWithoutItsCompletion) {
    app.press({300, 1100});
    app.moveBy({0, -400});
    // Leaves the list in motion when the page goes back. "rest" must not turn up even after two
    // seconds, since the teardown drops the completion.
    app.stage().finger().release({300, 700});
    app.back();
    app.wait(2000);
    EXPECT_EQ(log, QStringList{"beforeBack"});
}

using Groups = test::FrameworkTest;

QList<QPointF> positions(const UIComponent& group) {
    QList<QPointF> found;
    for (const UIComponent* child : group.childrenOf()) found.append(child->position());
    return found;
}

TEST_F(Groups, AStackFollowsEveryChangeOfItsChildren) {
    auto& group = blankPage().build<VGroup>({prop::width = 220, prop::left = 20, prop::top = 5,
                                             prop::gap = 10.9, prop::horizontalAlign = HAlign::Center});
    auto& narrow = group.build<UIComponent>({prop::width = 100, prop::height = 50});
    auto& wide = group.build<UIComponent>({prop::width = 300, prop::height = 20});
    group.build<UIComponent>({prop::width = 200, prop::height = 30});
    // The gap of 10.9 counts as 10: 50 + 10 = 60, then 60 + 20 + 10 = 90. Centring uses the width
    // less the left margin, 220 - 20 = 200, so the first child sits at (200 - 100) / 2 = 50, and
    // the child wider than that stays at 0 instead of going negative.
    EXPECT_EQ(positions(group), (QList<QPointF>{{50, 0}, {0, 60}, {0, 90}}));
    // The last child ends at 90 + 30 = 120, and the top margin of 5 is included.
    EXPECT_EQ(group.realHeight(), 125);
    EXPECT_EQ(narrow.getParent(), &group);

    narrow.sizeChange(100, 500);
    EXPECT_EQ(wide.y(), 510);
    // The content is 500 + 10 + 20 + 10 + 30 = 570 high and 395 of it is in view, which leaves 175
    // to scroll.
    EXPECT_EQ(group.verticalMaxScrollPosition(), 570 - 395);

    group.setChildIndex(narrow, 2);
    EXPECT_EQ(positions(group), (QList<QPointF>{{0, 0}, {0, 30}, {50, 70}}));

    group.positionChange(0, 1000);
    group.removeChild(narrow);
    EXPECT_EQ(group.verticalMaxScrollPosition(), 0);
    EXPECT_EQ(group.verticalScrollPosition(), 175) << "only a drag or positionChange brings it into range";
}

/// A stack that a screen takes apart in bulk, telling it to place nothing meanwhile.
class BulkStack : public VGroup {
public:
    using Container::invalidate;
    using Container::setInvalidate;
};

TEST_F(Groups, WhileInvalidatedRemovalsPlaceAndComputeNothing) {
    auto& group = blankPage().build<BulkStack>();
    std::vector<UIComponent*> rows;
    for (int index = 0; index < 4; ++index) rows.push_back(&group.build<UIComponent>({prop::height = 50}));
    EXPECT_FALSE(group.invalidate());

    group.setInvalidate(true);
    group.removeChildAt(0);
    // Both ends of the range are included, so (0, 0) removes one row.
    group.removeChildren(0, 0);
    // The two rows left keep their old places and the height still counts all four, because a set
    // flag holds back the layout.
    EXPECT_EQ(positions(group), (QList<QPointF>{{0, 100}, {0, 150}}));
    EXPECT_EQ(group.realHeight(), 200);

    group.setInvalidate(false);
    // The first removal after the flag is cleared catches up on everything: the last row moves
    // from 150 to 0.
    group.removeChild(*rows[2]);
    EXPECT_EQ(positions(group), (QList<QPointF>{{0, 0}}));
    EXPECT_EQ(group.realHeight(), 50);

    group.destory();
    EXPECT_TRUE(group.invalidate()) << "set from the start of the teardown";
}

TEST_F(Groups, FixedLayersAreNotChildren) {
    auto& group = blankPage().build<HGroup>();
    auto& fixed = create<UIComponent>();
    // Puts the layer on the group itself, beside its content. It is not counted, cannot be removed
    // through removeChild() and survives clearChildren().
    group.addChildToSuper(fixed);
    auto& child = create<UIComponent>();
    EXPECT_EQ(&group.addChildAt(child, 0), &child);

    EXPECT_THROW(group.add<platform::Shape>(), Error);
    EXPECT_THROW(group.removeChild(fixed), Error);
    EXPECT_EQ(group.numChildren(), 1);
    group.clearChildren();
    EXPECT_FALSE(fixed.isDestroyed());
}

TEST_F(Groups, APageSharesItsHeightOutAndTakesALateMiddle) {
    auto& page = create<Page>();
    auto& foot = create<UIComponent>();
    foot.setSize(360, 100);
    page.setPageBottom(foot);
    page.setPageMiddle("no.such.Class");
    open(page);
    // The foot of 360 by 100 is scaled to the page width of 720, which doubles its height to 200
    // and puts its top at 1280 - 200 = 1080.
    EXPECT_EQ(test::screenRect(foot), QRectF(0, 1080, 720, 200));
    EXPECT_EQ(page.pageMiddleUI(), nullptr);

    // The middle may arrive after the page was opened; refresh() then fits it between the head and
    // the foot.
    page.setPageMiddle("VGroup");
    page.refresh();
    ASSERT_NE(page.getPageMiddleUI<VGroup>(), nullptr);
    EXPECT_NEAR(page.pageMiddleUI()->y(), 8 * 180 / 25.4, 1e-9);
    EXPECT_NEAR(page.pageMiddleUI()->bottomEdge(), 1080, 1e-9);
}

TEST_F(Groups, PrintsTheWholeContentInPagesOfItsPrintSize) {
    auto& group = blankPage().build<VGroup>({prop::width = 200, prop::height = 100});
    for (const Color color : {0xFF0000u, 0x0000FFu, 0x00FF00u}) {
        group.build<UIComponent>({prop::width = 200, prop::height = 100, prop::backgroundColor = color,
                                  prop::backgroundAlpha = 1});
    }
    const std::vector<QImage>& pages = app.host().printer().pages;
    const auto colorsOfPages = [&pages] {
        std::vector<QRgb> colors;
        colors.reserve(pages.size());
        // Masks out the alpha byte, so that only the colour is compared.
        for (const QImage& page : pages) colors.push_back(page.pixel(300, 100) & 0xFFFFFF);
        return colors;
    };
    group.print();
    EXPECT_EQ(colorsOfPages(), (std::vector<QRgb>{0xFF0000, 0x0000FF, 0x00FF00}));
    // Printing moves through the content page by page and must leave the view where it was.
    EXPECT_EQ(group.getContent().viewport(), QRectF(0, 0, 200, 100));

    app.host().printer().pages.clear();
    // Pages of 200 take two blocks each. The sample lies in the upper one, so the first page reads
    // red, the second green, and blue is not sampled.
    group.setArgs({prop::printPageHeight = 200});
    group.print();
    EXPECT_EQ(colorsOfPages(), (std::vector<QRgb>{0xFF0000, 0x00FF00}));

    app.host().printer().available = false;
    group.print();
    EXPECT_TRUE(app.dismissAlert("打印机无法启动!"));
    EXPECT_EQ(pages.size(), 2u);
}

}  // namespace
}  // namespace kelo

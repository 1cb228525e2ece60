/*
 * Drives ImagesViewer with drags, taps and the clock, and tells by the colour at its middle which
 * of three pictures shows. The viewer sits in a scrolling list, so both can lay claim to the same
 * touch. After a swipe the clock runs on until the slide rests, and only then is the screen read.
 * Once the viewer is on the page, tests follow a change of its images, index or dots with
 * refresh() before they check the outcome.
 */
#include "framework/component/images_viewer.h"

#include "framework/component/image.h"
#include "framework/component/v_group.h"
#include "support/framework/framework_test.h"
#include "support/framework/pictures.h"

namespace kelo {
namespace {

using namespace test;

constexpr QPointF kMiddle(360, 200);
constexpr double kSettleMs = 100;

class ImagesViewerTest : public FrameworkTest {
protected:
    /// Red, green and blue squares, at the top of a list that scrolls.
    ImagesViewer& show(bool needTimer = false) {
        list = blankPage().build<VGroup>(
            {prop::width = 720, prop::height = 800, prop::verticalScrollEnabled = true});
        auto& viewer = create<ImagesViewer>(needTimer);
        viewer.setSize(720, 400);
        // One picture of each accepted form: bytes, a record with its picture under "ico", and a
        // bitmap. A tap hands back the whole item, so the id of the record reaches tapped.
        viewer.setImages(Array{plainPng(kOpaqueRed), Record{{"ico", plainPng(kOpaqueGreen)}, {"id", 7}},
                               plainBitmap(kOpaqueBlue)});
        viewer.setImageClick([this](ImagesViewer&, Image& slot) { tapped.append(slot.data()); });
        list->attach(viewer);
        list->build<UIComponent>({prop::height = 2000});
        app.settle();
        return viewer;
    }

    void swipe(double distance, bool fling = false) {
        // Starts half the distance before the middle, so that a swipe of -400 runs from x = 560 to
        // 160 and stays on the viewer.
        app.drag(kMiddle - QPointF(distance / 2, 0), {distance, 0}, fling);
        app.wait(kSettleMs);
    }

    Color shownColor() const { return app.colorAt(kMiddle); }

    Weak<VGroup> list;
    Array tapped;
};

TEST_F(ImagesViewerTest, TurnsByALongDragOrAFlickAndStopsAtTheEnds) {
    ImagesViewer& viewer = show();
    app.press(kMiddle);
    app.moveBy({90, 0});
    // There is nothing before the first picture, so it follows the finger by only a third: 90 / 3
    // = 30.
    EXPECT_DOUBLE_EQ(viewer.img()->x(), 30);
    app.release();
    app.wait(kSettleMs);

    swipe(-100);
    EXPECT_EQ(shownColor(), 0xFF0000u);
    swipe(-400);
    EXPECT_EQ(shownColor(), 0x00FF00u);
    app.screenshot("carousel-dots");
    // Half of the distance used above is enough when the finger leaves at speed. The long swipe
    // after it finds no further picture and changes nothing.
    swipe(-200, true);
    swipe(-400);
    EXPECT_EQ(shownColor(), 0x0000FFu);
    swipe(400);
    swipe(200, true);
    EXPECT_EQ(shownColor(), 0xFF0000u);
    EXPECT_EQ(viewer.img()->x(), 0);
    EXPECT_TRUE(tapped.isEmpty());
}

TEST_F(ImagesViewerTest, TellsTapsOnThePictureFromTapsBesideIt) {
    int beside = 0;
    show().setOutOfImageClick([&] { ++beside; });
    swipe(-400);
    app.tapAt(kMiddle);
    // The square picture is 400 wide in a viewer of 720 and spans x = 160 to 560, so this tap
    // misses it.
    app.tapAt({20, 200});
    ASSERT_EQ(tapped.size(), 1);
    EXPECT_EQ(tapped[0]["id"].toInt(), 7);
    EXPECT_EQ(beside, 1);
}

TEST_F(ImagesViewerTest, AdvancesEveryFiveSecondsInFiveFramesUnlessHeld) {
    ImagesViewer& viewer = show(true);
    // Each frame moves the slide by 720 / 5 = 144. After four of them 720 - 576 = 144 are left,
    // and the half frame keeps the check clear of a frame's edge.
    app.host().advance(5000 + 4.5 * platform::kFrameMs);
    EXPECT_NEAR(viewer.img()->x(), 144, 0.001);
    app.host().advance(platform::kFrameMs);
    EXPECT_EQ(viewer.img()->x(), 0);
    EXPECT_EQ(viewer.selectedIndex(), 1);

    app.press(kMiddle);
    app.host().advance(5000);
    app.release();
    EXPECT_EQ(viewer.selectedIndex(), 1);
    // Ten seconds bring two turns, from index 1 to 2 and round to 0, which is red.
    app.wait(10000);
    EXPECT_EQ(shownColor(), 0xFF0000u);

    viewer.setImages(Array{});
    viewer.refresh();
    app.wait(5100);
    EXPECT_EQ(viewer.numChildren(), 0);
}

TEST_F(ImagesViewerTest, CounterShowsTheClampedPositionOfSeveralItems) {
    ImagesViewer& viewer = show();
    viewer.setNeedCircle(false);
    viewer.setSelectedIndex(9);
    viewer.refresh();
    EXPECT_TRUE(app.shows("3/3"));
    swipe(400);
    EXPECT_EQ(app.textsIn(viewer), QStringList{"2/3"});
    app.screenshot("carousel-counter");

    viewer.setImages(Array{"images/tip.png"});
    viewer.refresh();
    EXPECT_TRUE(app.textsIn(viewer).isEmpty());
}

TEST_F(ImagesViewerTest, LoadsTheFullPictureOverAThumbnail) {
    const QString key = "qiniu:" + app.server().store(plainPng(kOpaqueRed, {600, 600}));
    ImagesViewer& viewer = show();
    viewer.setImages(Array{key + "?imageView2/1/w/200/h/200"});
    viewer.refresh();
    app.settle();
    EXPECT_EQ(viewer.img()->getValue(), Value(key));
    EXPECT_EQ(viewer.img()->imageWidth(), 600);
    // One request for the thumbnail and one for the full picture.
    EXPECT_EQ(app.server().fileRequests().size(), 2u);
}

TEST_F(ImagesViewerTest, HoldsTheScrollLockOnlyForItsOwnSwipe) {
    ImagesViewer& viewer = show();
    app.drag({360, 350}, {0, -200});
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    app.wait(kSettleMs);

    app.press(kMiddle);
    // Another viewer that is torn down must not release a lock it does not hold; only the end of
    // the holder does.
    create<ImagesViewer>().destory();
    EXPECT_FALSE(Container::canScroll());
    viewer.destory();
    EXPECT_TRUE(Container::canScroll());
    app.release();
    app.drag({360, 700}, {0, -200});
    EXPECT_GT(list->verticalScrollPosition(), 0);
}

}  // namespace
}  // namespace kelo

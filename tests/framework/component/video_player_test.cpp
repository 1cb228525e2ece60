#include "framework/component/videoplayer/video_player.h"

#include "framework/component/v_group.h"
#include "framework/component/videoplayer/video_ui.h"
#include "framework/system/pop_up.h"
#include "platform/media/desktop_video_source.h"
#include "support/framework/framework_test.h"

namespace kelo {
namespace {

using platform::VideoMetadata;
using platform::VideoStatus;

constexpr double kDragPauseMs = 150;

class Video : public test::FrameworkTest {
protected:
    VideoPlayer& addPlayer(const Value& source = "clip.mp4") {
        auto& player = list.build<VideoPlayer>({{"autoPlay", false}, prop::width = 680, prop::height = 200});
        player.setValue(source);
        return player;
    }

    /// As a parent does it: a tap brings up the bar, another starts the video.
    void start(VideoPlayer& player) {
        app.tapAt(player.localToGlobal({20, 20}));
        app.tap(player.bar().playIcon());
    }

    VideoPlayer& playing() {
        VideoPlayer& player = addPlayer();
        start(player);
        reportMetadata();
        return player;
    }

    void reportMetadata() { stream().report(VideoMetadata{.duration = 3725, .pictureSize = {64, 48}}); }
    test::FakeVideo& stream() { return app.host().fakeVideo().last(); }

    VGroup& list =
        blankPage().build<VGroup>({prop::width = 720, prop::height = 1280, prop::top = 100, prop::left = 20,
                                   prop::gap = 10, prop::verticalScrollEnabled = true});
};

TEST_F(Video, PlaysARealClipFromTheServer) {
    app.host().setVideo(std::make_unique<platform::DesktopVideoSource>(app.host().tasks()));
    VideoPlayer& player = addPlayer();
    start(player);
    const QPointF picture = player.localToGlobal({340, 40});
    ASSERT_TRUE(app.host().waitUntil([&] { return player.totalTime() > 0 && app.colorAt(picture) != 0; }));
    EXPECT_FALSE(app.showsPart("/00:00"));
    EXPECT_EQ(app.colorAt(player.localToGlobal({20, 40})), 0);
    app.screenshot("video");

    app.tap(player.bar().fulllScreenIcon());
    app.screenshot("video-full-screen");
}

TEST_F(Video, OnlyATextThatBeginsAsAWebAddressIsPlayedAsItIs) {
    for (const char* web : {"http://a.test/v.mp4", "https://a.test/v.mp4"}) EXPECT_EQ(videoAddress(web), web);
    const QString download = "http://" + app.server().address() + "/download?";
    EXPECT_TRUE(videoAddress("file:///x#http://").startsWith(download));
    EXPECT_TRUE(videoAddress(7).contains("kuid=7"));
    for (const Value& none : {Value(), Value(1.5), Value(true)}) EXPECT_EQ(videoAddress(none), "");
}

TEST_F(Video, TheClockFollowsThePlayheadButNotDuringADrag) {
    int changes = 0;
    VideoPlayer& player = playing();
    player.setChange([&] { ++changes; });
    Slider& timeline = player.bar().timeSlider();
    EXPECT_TRUE(app.showsPicture(VideoUI::pauseIconPath));

    stream().time = 75.4;
    stream().bytesLoaded = 1;
    stream().bytesTotal = 5;
    app.wait(200);
    EXPECT_TRUE(app.shows("01:15/01:02:05"));
    EXPECT_EQ(timeline.colorChangePosition2(), 745);

    app.press(timeline.localToGlobal({100, 12}));
    app.moveBy({timeline.width() / 2 - 100, 0});
    EXPECT_EQ(stream().time, 1862.5);
    stream().time = 3000;
    app.wait(400);
    EXPECT_TRUE(app.shows("31:02/01:02:05"));
    app.release();
    app.wait(200);
    EXPECT_TRUE(app.shows("50:00/01:02:05"));
    EXPECT_EQ(changes, 0);
}

TEST_F(Video, RewindsAtTheEndAndWaitsUnlessItLoops) {
    VideoPlayer& player = playing();
    for (const bool loop : {false, true}) {
        player.setLoop(loop);
        stream().time = 3725;
        stream().report(VideoStatus::Ended);
        app.settle();
        EXPECT_EQ(stream().time, 0);
        EXPECT_EQ(stream().playing, loop);
        if (!loop) app.tapPicture(VideoUI::playIconPath);
    }
    EXPECT_EQ(stream().played.size(), 1);
}

TEST_F(Video, AnotherSourceStartsAfreshAlsoAfterAPause) {
    VideoPlayer& player = playing();
    player.pause();
    player.setAutoPlay(true);
    player.setValue("clip.mp4");
    player.setValue("http://a.test/v.mp4");
    app.settle();
    EXPECT_EQ(stream().played.mid(1), QStringList({"http://a.test/v.mp4"}));
    EXPECT_TRUE(app.shows("00:00/00:00"));

    reportMetadata();
    stream().time = 3;
    app.wait(200);
    EXPECT_TRUE(app.shows("00:03/01:02:05"));
}

TEST_F(Video, ALostConnectionOffersToPlayAgain) {
    playing();
    stream().report(VideoStatus::Closed);
    app.settle();
    app.tapPicture(VideoUI::playIconPath);
    EXPECT_EQ(stream().played.size(), 2);
}

TEST_F(Video, TheMuteIconAlwaysTellsTheTruth) {
    VideoPlayer& player = addPlayer();
    start(player);
    app.tap(player.bar().volumeIcon());
    reportMetadata();
    EXPECT_EQ(stream().volume, 0);
    app.tapPicture(VideoUI::mutedIconPath);
    EXPECT_EQ(stream().volume, 0.5);

    app.tapPicture(VideoUI::volumeIconPath);
    EXPECT_EQ(player.bar().volumeSlider().getValue(), Value(0.5));
    app.stage().finger().wheel(player.localToGlobal({20, 20}), 1);
    EXPECT_DOUBLE_EQ(stream().volume, 0.53) << "one notch";
    EXPECT_FALSE(player.bar().muted());
    app.stage().finger().wheel(player.localToGlobal({20, 20}), 20);
    EXPECT_DOUBLE_EQ(stream().volume, 1);
    app.stage().finger().wheel(player.localToGlobal({20, 20}), -2);
    EXPECT_DOUBLE_EQ(stream().volume, 0.94);

    app.drag(player.bar().volumeSlider().localToGlobal({70, 10}), {-90, 0});
    app.wait(kDragPauseMs);
    EXPECT_TRUE(app.showsPicture(VideoUI::mutedIconPath));
}

TEST_F(Video, EveryWayOutOfFullScreenPutsTheTappedPlayerBack) {
    const VideoPlayer& above = addPlayer();
    VideoPlayer& player = playing();
    list.build<UIComponent>();
    const std::function<void()> waysOut[] = {
        [&] { app.tapPicture(VideoUI::exitFullScreenIconPath); },
        [&] { app.back(); },
        [&] { app.stage().setFullScreen(false); },
    };
    for (const auto& leave : waysOut) {
        app.tapPicture(VideoUI::fullScreenIconPath);
        EXPECT_EQ(PopUp::currentPop(), &player);
        EXPECT_TRUE(app.stage().isFullScreen());
        EXPECT_EQ(player.height(), 1280);
        EXPECT_EQ(above.getParent(), &list);

        leave();
        app.settle();
        EXPECT_EQ(PopUp::currentPop(), nullptr);
        EXPECT_FALSE(app.stage().isFullScreen());
        EXPECT_EQ(list.getChildIndex(player), 1);
        EXPECT_EQ(QRectF(player.x(), player.y(), player.width(), player.height()), QRectF(0, 210, 680, 200));
        EXPECT_TRUE(stream().playing);
    }
}

TEST_F(Video, FullScreenReachedOtherwiseTakesAlongThePlayerInSight) {
    VideoPlayer& hidden = addPlayer();
    hidden.setVisible(false);
    VideoPlayer& player = playing();
    app.stage().setFullScreen(true);
    app.settle();
    EXPECT_EQ(PopUp::currentPop(), &player);
    EXPECT_EQ(player.height(), 1280);
    EXPECT_TRUE(app.showsPicture(VideoUI::exitFullScreenIconPath));
    EXPECT_EQ(hidden.getParent(), &list);

    app.stage().setFullScreen(false);
    app.settle();
    EXPECT_EQ(PopUp::currentPop(), nullptr);
    EXPECT_EQ(list.getChildIndex(player), 1);
    EXPECT_EQ(player.height(), 200);

    const VideoPlayer& second = addPlayer();
    app.stage().setFullScreen(true);
    app.settle();
    EXPECT_EQ((player.getParent() == &list) + (second.getParent() == &list), 1) << "one of the two goes";
}

TEST_F(Video, AScreenThatWasFullAlreadyStaysFull) {
    app.stage().setFullScreen(true);
    const VideoPlayer& player = playing();
    app.tapPicture(VideoUI::fullScreenIconPath);
    EXPECT_EQ(PopUp::currentPop(), &player);
    app.tapPicture(VideoUI::exitFullScreenIconPath);
    EXPECT_EQ(player.getParent(), &list);
    EXPECT_TRUE(app.stage().isFullScreen());
}

TEST_F(Video, TheStreamEndsWithItsPageAlsoFromFullScreen) {
    const Ref<VideoPlayer> onThePage = playing();
    const test::FakeVideo& first = stream();
    const Ref<VideoPlayer> fullScreen = playing();
    app.tap(fullScreen->bar().fulllScreenIcon());

    list.destory();
    EXPECT_TRUE(first.closed);
    EXPECT_FALSE(stream().closed);
    app.back();
    EXPECT_TRUE(stream().closed);
    EXPECT_FALSE(app.stage().isFullScreen());
}

}  // namespace
}  // namespace kelo

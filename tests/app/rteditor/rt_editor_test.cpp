/*
 * Feeds lists of content blocks to an RTEditorViewer and checks the components it builds, the
 * sizes it takes and the value it reads back. A block is an array whose first entry names its
 * kind, and the helpers below build such blocks and the format runs inside a text block. The
 * RichContent tests share one viewer inside a parent group; those that measure pictures call
 * app.settle() after setting a value, since the pictures are downloaded from the test server. The
 * last test goes from a banner through an opened page to full-screen video and back.
 */
#include <QUrlQuery>

#include "app/rteditor/rt_editor_util.h"
#include "app/rteditor/rt_editor_viewer.h"
#include "framework/component/images_viewer.h"
#include "framework/component/videoplayer/video_player.h"
#include "framework/component/videoplayer/video_ui.h"
#include "framework/system/pop_up.h"
#include "server/files/demo_files.h"
#include "support/framework/framework_test.h"
#include "support/framework/screen_text.h"

namespace yumo::rteditor {
namespace {

ArrayList listOf(std::initializer_list<Value> items) {
    return ArrayList(Array(items));
}

// endIndex is exclusive: over four characters, a run of 0 to 2 is followed by one that begins at
// 2. A null format is a run too, one that puts its range back to the default look.
Record formatRun(int beginIndex, int endIndex, const Value& format) {
    return {{"beginIndex", beginIndex}, {"endIndex", endIndex}, {"textFormat", format}};
}

// Without an align the entry holds null, which the viewer shows centred.
Array imageBlock(const char* name, const Value& align = nullptr) {
    return {"img", align, standin::demo::fileId(name)};
}

QStringList rangesOf(const Value& runs) {
    QStringList ranges;
    for (const Value& run : runs.items()) {
        ranges.append(run["beginIndex"].toString() + '-' + run["endIndex"].toString());
    }
    return ranges;
}

class RichContent : public test::FrameworkTest {
protected:
    // The formats can be read from the returned component at once, with no settle in between.
    Text& showText(const QString& text, const ArrayList& runs) {
        viewer.setValue(listOf({Array{"text", runs, text}}));
        return app.find<Text>();
    }

    // Members are initialised in the order they are declared, and the viewer is built inside the
    // section, so the section has to come first.
    VGroup& section = blankPage().build<VGroup>({prop::width = 720});
    RTEditorViewer& viewer = section.build<RTEditorViewer>({prop::width = 720});
};

TEST_F(RichContent, ShowsItsBlocksInOrderAndGrowsWithItsPictures) {
    int changes = 0;
    viewer.setChange([&] { ++changes; });
    // The tags must appear as plain characters, not as markup. The run of 0 to 11 covers exactly
    // the first line: 3 for the opening tag, 4 for the title and 4 for the closing tag.
    const QString words = "<b>活动安排</b>\n" + QString("和故事老师一起读绘本。").repeated(4);
    // Seven entries go in and four components come out: the table block, the bare string and the
    // empty array are passed over without ending the list.
    viewer.setValue(listOf({Array{"text", listOf({formatRun(0, 11, Record{{"size", 16}})}), words},
                            Array{"table"}, "text", Array(), imageBlock("guide-wide"),
                            imageBlock("guide-narrow", "left"), Array{"video", "clip.mp4"}}));
    app.settle();
    app.screenshot("rich-content");

    ASSERT_EQ(viewer.numChildren(), 4);
    EXPECT_TRUE(app.shows(words));
    const auto& wide = dynamic_cast<Image&>(viewer.componentAt(1));
    const auto& narrow = dynamic_cast<Image&>(viewer.componentAt(2));
    auto& player = dynamic_cast<VideoPlayer&>(viewer.componentAt(3));
    // The viewer is 720 wide and leaves 680 for content, so a wider picture shrinks to 680 and its
    // height by the same factor. The narrow one keeps its own height.
    EXPECT_DOUBLE_EQ(wide.height(), wide.imageHeight() * 680 / wide.imageWidth());
    EXPECT_EQ(wide.horizontalAlign(), HAlign::Center);
    EXPECT_EQ(narrow.height(), narrow.imageHeight());
    EXPECT_EQ(QSizeF(player.width(), player.height()), QSizeF(680, 200));
    EXPECT_DOUBLE_EQ(section.height(), player.bottomEdge() + 20);
    // Neither setting a value from code nor the growth that follows counts as a change.
    EXPECT_EQ(changes, 0);

    const test::FakeVideo& video = app.host().fakeVideo().last();
    // A tap on the picture area must not start playback; it takes the icon in the bar.
    app.tapAt(player.localToGlobal({20, 20}));
    EXPECT_FALSE(video.playing);
    app.tap(player.bar().playIcon());
    EXPECT_TRUE(video.playing);
}

TEST_F(RichContent, DownloadsEachPictureOnceThoughItGrowsAsItFirstShows) {
    viewer.setValue(listOf({imageBlock("guide-wide"), imageBlock("guide-narrow")}));
    app.settle();
    QStringList downloaded;
    // The id travels in the form body of the POST, so QUrlQuery takes it apart there. Repeats stay
    // in the list: a picture fetched twice would make it longer than the two expected ids.
    for (const test::Request& request : app.server().fileRequests()) {
        if (request.method == "POST" && request.path == "/download")
            downloaded.append(QUrlQuery(QString::fromLatin1(request.body)).queryItemValue("kuid"));
    }
    // Both lists are sorted because the order of the downloads is not part of the rule.
    downloaded.sort();
    QStringList shown;
    for (const char* name : {"guide-wide", "guide-narrow"})
        shown.append(QString::number(standin::demo::fileId(name)));
    shown.sort();
    EXPECT_EQ(downloaded, shown);
}

TEST_F(RichContent, ANarrowPictureKeepsItsShareOfTheWidthOnEveryPhone) {
    for (const QSize phone : {QSize(480, 854), QSize(1440, 2560)}) {
        // The app starts anew for the screen size before the viewer is built, so the fixture's own
        // viewer plays no part here.
        app.start(phone);
        auto& shown = blankPage().build<RTEditorViewer>({prop::width = phone.width()});
        shown.setValue(listOf({imageBlock("guide-narrow")}));
        app.settle();
        const auto& narrow = app.find<Image>();
        const QRectF drawn = test::screenRect(*narrow.content());
        EXPECT_DOUBLE_EQ(narrow.height(), narrow.imageHeight() * Theme::ratio) << phone.width();
        // Widths are shares of 720: a picture 360 wide would take half the screen, 240 of 480 or
        // 720 of 1440.
        EXPECT_NEAR(drawn.width() / phone.width(), narrow.imageWidth() / 720, 0.002) << phone.width();
    }
}

TEST_F(RichContent, LeavesItsParentAloneWhenAsked) {
    const double before = section.height();
    // The switch comes before the value, since setting the value is what makes the viewer grow and
    // pass that on to its parent.
    viewer.setParentNeedToRealHealHeight(false);
    viewer.setValue(listOf({imageBlock("guide-narrow")}));
    app.settle();
    EXPECT_EQ(viewer.height(), app.find<Image>().imageHeight() + 20);
    EXPECT_EQ(section.height(), before);
}

TEST_F(RichContent, NoContentShowsOneEmptyText) {
    // The third value holds a proper text block, but in a bare Array instead of an ArrayList, and
    // that counts as no content.
    for (const Value& none : {Value(), Value(ArrayList()), Value(Array{Array{"text", nullptr, "甲"}})}) {
        viewer.setValue(none);
        ASSERT_EQ(viewer.numChildren(), 1);
        EXPECT_EQ(viewer.componentAt(0).getValue(), Value(""));
    }
}

TEST_F(RichContent, LaterRunsWinAndNullResets) {
    // Later runs are laid over earlier ones. The first reaches outside the text on both sides and
    // is cut to it; the last ends before it begins and does nothing.
    const Text& text = showText("甲乙\r\n丙丁",
                                listOf({formatRun(-3, 99, Record{{"size", 14}, {"color", 0xFF0000}}),
                                        formatRun(1, 5, Record{{"color", 0x0000FF}, {"size", nullptr}}),
                                        formatRun(5, 6, nullptr), formatRun(4, -1, Record{{"bold", true}})}));
    const TextField& field = text.textField();
    EXPECT_EQ(field.getTextFormat(0).color, 0xFF0000);
    EXPECT_EQ(field.getTextFormat(4).color, 0x0000FF);
    // The null size in the second run leaves the size from the first in place, while its colour
    // takes over. The stored 14 is displayed at 31.5, a factor of 2.25.
    EXPECT_EQ(field.getTextFormat(4).size, 31.5);
    EXPECT_EQ(field.getTextFormat(4).bold, false);
    // A null format, unlike a null member, wipes what earlier runs set.
    EXPECT_EQ(field.getTextFormat(5).size, Theme::fontSize);
}

TEST_F(RichContent, CollectsRunsOfARangeAndShiftsThem) {
    const Text& text = showText("甲乙丙丁", listOf({formatRun(0, 2, Record{{"bold", true}})}));
    // The empty range 3 to 3 yields the runs of the whole text. The next call finds 1-2 and 2-3
    // and moves both back by 1; the last clips 9 to the end at 4 and, with the flag set, moves 2-4
    // forward by 5.
    EXPECT_EQ(rangesOf(RTEditorUtil::getTextFormats(text, 3, 3)), QStringList({"0-2", "2-4"}));
    EXPECT_EQ(rangesOf(RTEditorUtil::_getTextFormats(text, 1, 3, 1)), QStringList({"0-1", "1-2"}));
    EXPECT_EQ(rangesOf(RTEditorUtil::_getTextFormats(text, 2, 9, 5, true)), QStringList({"7-9"}));
}

TEST_F(RichContent, ReadsBackWhatItShowsWithoutScalingTwice) {
    viewer.setValue(
        listOf({Array{"text", nullptr, ""}, imageBlock("guide-narrow", "right"),
                Array{"text", listOf({formatRun(0, 1, Record{{"size", 14}})}), "甲"}, Array{"video", 7}}));
    // The value goes through the viewer twice, so a size read back in its displayed form would be
    // scaled again and no longer be 14.
    viewer.setValue(viewer.getValue());
    const Value blocks = viewer.getValue();

    // The empty text block does not come back, which makes the picture the first of three.
    ASSERT_EQ(blocks.size(), 3);
    EXPECT_EQ(blocks[0].items(), imageBlock("guide-narrow", "right").items());
    EXPECT_EQ(blocks[1][1][0]["textFormat"]["size"], Value(14));
    EXPECT_EQ(blocks[1][2], Value("甲"));
    EXPECT_EQ(blocks[2].items(), Array({"video", 7}).items());
}

using Banner = test::FrameworkTest;

TEST_F(Banner, OpensItsContentAndLeavesTheListAroundItScrolling) {
    // The group is 1280 high and gets 2400 of content, so it could scroll if it received the drag.
    auto& home = blankPage().build<VGroup>(
        {prop::width = 720, prop::height = 1280, prop::verticalScrollEnabled = true});
    auto& banner = create<ImagesViewer>(true);
    banner.setSize(720, 400);
    banner.setImages(Array{standin::demo::fileId("guide-wide"), standin::demo::fileId("guide-narrow")});
    Value tapped;
    banner.setImageClick([&](ImagesViewer&, Image& slot) { tapped = slot.data(); });
    home.attach(banner);
    home.build<UIComponent>({prop::height = 2000});

    // The banner moves on by itself: within 5.1 seconds it has gone from the first picture to the
    // second.
    app.wait(5100);
    EXPECT_EQ(banner.selectedIndex(), 1);
    app.drag({360, 300}, {0, -200});
    EXPECT_EQ(home.verticalScrollPosition(), 0) << "a swipe on the banner is its own";
    app.wait(100);
    app.tapAt({360, 200});
    ASSERT_TRUE(tapped.isNumber());

    auto& body = create<VGroup>();
    body.setVerticalScrollEnabled(true);
    auto& viewer = body.build<RTEditorViewer>({prop::width = 720});
    viewer.setValue(listOf({Array{"text", listOf({formatRun(0, 4, Record{{"bold", true}, {"size", 20}})}),
                                  "活动安排：周六上午九点，在小区花园一起读绘本。"},
                            imageBlock("guide-narrow"), Array{"video", "clip.mp4"}}));
    openTitled("活动详情", body);
    auto& player = app.find<VideoPlayer>();
    const QRectF place = test::screenRect(player);
    EXPECT_EQ(place.size(), QSizeF(680, 200));
    app.tapAt(player.localToGlobal({20, 20}));
    app.tap(player.bar().playIcon());
    app.host().fakeVideo().last().report(platform::VideoMetadata{.duration = 4, .pictureSize = {64, 48}});
    app.settle();
    EXPECT_TRUE(app.shows("00:00/00:04"));
    app.screenshot("banner-content");

    // Full screen shows the same player object as the pop-up, not a second one, so the first back
    // has to return it to its old parent and to the place remembered above.
    app.tapPicture(VideoUI::fullScreenIconPath);
    EXPECT_EQ(PopUp::currentPop(), &player);
    app.back();
    EXPECT_EQ(test::screenRect(player), place);
    EXPECT_EQ(player.getParent(), &viewer);

    // The second back leaves the page, and the video must close with it; the check asks the fake
    // video, not the player. The last drag starts at 900, below the 400 high banner, and so
    // reaches the list.
    app.back();
    EXPECT_TRUE(app.host().fakeVideo().last().closed);
    app.drag({360, 900}, {0, -300});
    EXPECT_GT(home.verticalScrollPosition(), 0);
}

}  // namespace
}  // namespace yumo::rteditor

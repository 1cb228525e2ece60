/*
 * Tests icons: where picture and caption go, how pictures are loaded, tinted and cached, and how
 * selection, badge, taps and swipes behave. show() puts an icon at (100, 100) on its own page and
 * settles, so pictures have loaded before anything is compared. Boxes are measured in the icon's
 * own coordinates, while colours and touches use screen coordinates and therefore include that
 * offset of 100.
 */
#include "framework/component/icon.h"

#include "framework/component/icon_label2.h"
#include "framework/component/image.h"
#include "framework/component/menu_icon.h"
#include "support/framework/framework_test.h"
#include "support/framework/pictures.h"

namespace kelo {
namespace {

using namespace test;

constexpr const char* kPlay = "图标/菜单/播放";

class IconTest : public FrameworkTest {
protected:
    /// At (100, 100) on a page of its own.
    template <class T = Icon>
    T& show(const Args& args, const QString& caption = {}) {
        auto& icon = blankPage().build<T>(args);
        icon.moveTo(100, 100);
        icon.setValue(caption);
        app.settle();
        return icon;
    }

    static QRectF boxOf(const Node* node) {
        return {node->position(), QSizeF(node->width(), node->height())};
    }
};

TEST_F(IconTest, PlacesPictureAndCaption) {
    const Icon& below =
        show({prop::icon = "images/tip.png", prop::fontSize = 20, prop::borderSize = 0}, "提示");
    // The icon is 120 wide, so 15 is left on either side of a picture 90 wide. The caption is
    // centred between 90 and the lower edge at 120.
    EXPECT_EQ(boxOf(below.image()), QRectF(15, 1, 90, 88));
    EXPECT_DOUBLE_EQ(boxOf(&below.textField()).center().y(), 105);

    Icon& beside = show({prop::icon = "images/tip.png", prop::direction = IconDirection::Right,
                         prop::width = 200, prop::height = 60, prop::iconPadding = 10});
    // Without a caption the picture takes the full height of 60 and ignores the padding. With one,
    // the padding of 10 on each side leaves 60 - 2 * 10 = 40.
    EXPECT_EQ(boxOf(beside.image()), QRectF(0, 0, 60, 60));
    beside.setValue("12");
    EXPECT_EQ(boxOf(beside.image()), QRectF(10, 10, 40, 40));
    EXPECT_DOUBLE_EQ(beside.textField().x(), 40 + beside.leftMargin() + 4);

    const Icon& alone =
        show({prop::icon = "images/tip.png", prop::direction = IconDirection::None, prop::borderSize = 5});
    // 120 less a border of 5 on both sides.
    EXPECT_EQ(boxOf(alone.image()), QRectF(5, 5, 110, 110));

    const Icon& round = show<MenuIcon>({prop::icon = kPlay, prop::fontSize = 20}, "播放");
    EXPECT_EQ(boxOf(round.image()), QRectF(11, 2, 58, 58));
    EXPECT_EQ(round.textField().y(), 62);
}

TEST_F(IconTest, MakesItsPictureLastAndForgetsAnEmptyOne) {
    // The icon is named before the tint, yet the picture comes out blue: it has to be made after
    // all arguments are in. The background is still taken from the red of the untinted picture.
    Icon& icon = show({prop::icon = plainBitmap(kOpaqueRed), prop::targetColor = 0x0000FF});
    EXPECT_EQ(icon.image()->bitmapData().pixel(0, 0), kOpaqueBlue);
    EXPECT_EQ(icon.backgroundColor(), 0xFF0000u) << "taken from the untinted corners";

    icon.setIcon("");
    EXPECT_EQ(icon.image(), nullptr);
    // A class name is accepted as well as a path, and the picture then holds an instance of that
    // class.
    icon.setIcon("Label");
    EXPECT_NE(dynamic_cast<Label*>(icon.image()->content()), nullptr);
    // Cleared first, as the tint would otherwise colour the green fallback too.
    icon.setTargetColor(std::nullopt);
    icon.setDefaultIcon(plainBitmap(kOpaqueGreen));
    icon.setIcon("no.such.Class");
    EXPECT_EQ(icon.image()->bitmapData().pixel(0, 0), kOpaqueGreen);
    // Each new picture must replace the one before it, not pile up over it.
    EXPECT_EQ(icon.childrenOf<Image>().size(), 1u);
}

TEST_F(IconTest, CachesUntintedPicturesButNoFallback) {
    Icon& icon =
        show({prop::icon = kPlay, prop::targetColor = 0x123456, prop::defaultIcon = "images/tip.png"});
    const auto showsAtOnce = [&](const char* path) {
        icon.setIcon(path);
        // Read before settling: content that is there at once can only have come from the cache.
        const bool shown = icon.image()->content() != nullptr;
        app.settle();
        return shown;
    };
    icon.setTargetColor(std::nullopt);
    // The doubled slash must lead to the same cache entry as the clean path.
    EXPECT_TRUE(showsAtOnce("图标//菜单/播放"));
    EXPECT_EQ(icon.image()->bitmapData(), packagedAsShown(kPlay, icon.image()->bitmapData().size()));
    for (const char* path : {"图标/没有", "images/tip.png"}) {
        showsAtOnce(path);
        // The first call has loaded the picture and settled, so a cached one would show here at
        // once. Neither the fallback for a missing picture nor a picture named by its file path is
        // kept.
        EXPECT_FALSE(showsAtOnce(path)) << path;
    }

    Icon::clearCacheByPath(kPlay);
    // This call also loads the picture again, which gives clearCache() below an entry to remove.
    EXPECT_FALSE(showsAtOnce(kPlay));
    Icon::clearCache();
    EXPECT_EQ(app.alertText(), "图标缓存清理完毕!");
    EXPECT_FALSE(showsAtOnce(kPlay));
}

TEST_F(IconTest, SelectionRedrawsAndReportsOnce) {
    QString calls;
    Icon& icon = show({prop::selectedColor = 0x00FF00, prop::selectedFontColor = 0x0000FF,
                       prop::needCheck = true, prop::selectedChange = [&] { calls += "change"; },
                       prop::beginSelectedChange = [&] { calls += "begin,"; }},
                      "选");
    icon.setSelected(true);
    icon.setSelected(true);
    // The second setSelected(true) changes nothing, so neither callback runs again.
    EXPECT_EQ(calls, "begin,change");
    EXPECT_EQ(app.colorAt({120, 150}), 0x00FF00u);
    // A point of the check mark near the right edge; once deselected it shows the plain
    // background.
    EXPECT_EQ(app.colorAt({215, 122}), 0x392969u);
    EXPECT_EQ(icon.textField().getTextFormat(0).color, 0x0000FFu);

    icon.setSelected(false);
    EXPECT_EQ(app.colorAt({215, 122}), icon.backgroundColor());
    EXPECT_EQ(icon.textField().getTextFormat(0).color, Theme::fontColor);
}

TEST_F(IconTest, BadgeFollowsTheCountAndTheDirection) {
    Icon& icon = show({});
    icon.setLabel2ByNum(128);
    const auto& badge = app.around<IconLabel2>("128");
    EXPECT_EQ(boxOf(&badge), QRectF(0, 0, badge.textField().textWidth() + 17, badge.textHeight() + 4));

    icon.setDirection(IconDirection::Right);
    icon.sizeChange(200, 60);
    // Beside its caption the icon carries the badge in the lower right corner, so the badge must
    // follow both the direction and the new size.
    EXPECT_EQ(boxOf(&badge).bottomRight(), QPointF(200, 60));
    // A count of 0 removes the badge instead of showing a zero.
    icon.setLabel2ByNum(0);
    EXPECT_TRUE(app.findAll<IconLabel2>().empty());
}

TEST_F(IconTest, APendingTapLastsForItsOwnTouchOnly) {
    int taps = 0;
    show({prop::click = [&] { ++taps; }});
    app.press({160, 160});
    // The icon ends at x = 220, so the finger leaves it at 360 and comes back within the same
    // touch, which still counts as a tap.
    app.moveBy({200, 0});
    app.moveBy({-200, 0});
    app.release();
    EXPECT_EQ(taps, 1);

    app.drag({160, 160}, {200, 0});
    // This touch starts outside and ends on the icon. It must not complete the tap left pending by
    // the drag before it.
    app.drag({360, 160}, {-200, 0});
    EXPECT_EQ(taps, 1);
}

TEST_F(IconTest, AShortSwipeAlongItsAxisToggles) {
    struct Case {
        AutoSelectMode mode;
        QPointF step;
        QPointF rest;
        bool toggles;
    };
    // The first move of (1, 1) favours neither axis. In the first two cases the finger travels 1 +
    // 3 + 11 = 15, which toggles, and 14, which does not. The third turns off the axis early, the
    // fourth strays 100 sideways at the end. The vertical case shows that a small drift is
    // tolerated and that a negative direction counts too.
    for (const Case& each : std::vector<Case>{{AutoSelectMode::Horizontal, {3, 0}, {11, 0}, true},
                                              {AutoSelectMode::Horizontal, {3, 0}, {10, 0}, false},
                                              {AutoSelectMode::Horizontal, {3, 4}, {20, 0}, false},
                                              {AutoSelectMode::Horizontal, {3, 0}, {20, 100}, false},
                                              {AutoSelectMode::Vertical, {0, -3}, {5, -20}, true},
                                              {AutoSelectMode::None, {3, 0}, {20, 0}, false}}) {
        const Icon& icon = show({prop::autoSelectMode = each.mode});
        app.press({160, 160});
        for (const QPointF move : {QPointF(1, 1), each.step, each.rest}) app.moveBy(move);
        app.release();
        app.wait(200);
        EXPECT_EQ(icon.selected(), each.toggles) << each.rest.x() << ',' << each.rest.y();
        // Whether or not the swipe toggled, the icon must be back in its place.
        EXPECT_EQ(icon.position(), QPointF(100, 100));
    }
}

TEST_F(IconTest, MenuIconLightsUpWhilePressed) {
    UIComponent& page = blankPage();
    page.setBackgroundColor(0x000000);
    page.refresh();
    page.build<MenuIcon>({prop::direction = IconDirection::None});
    page.build<MenuIcon>({prop::x = 100, prop::icon = kPlay, prop::direction = IconDirection::None});
    auto& icon = page.build<Icon>({prop::x = 200, prop::icon = "images/tip.png", prop::needCheck = true,
                                   prop::selected = true, prop::label2 = "7"});
    icon.setValue("提示");
    app.settle();
    app.press({40, 40});
    // White at 0.3 over the black page gives about 76 in each channel. The corner at (10, 10)
    // stays black because the glow is round.
    EXPECT_NEAR(qRed(app.colorAt({30, 40})), 0.3 * 255, 2);
    EXPECT_EQ(app.colorAt({10, 10}), 0u);
    app.screenshot("icons");
    app.release();
    EXPECT_EQ(app.colorAt({30, 40}), 0u);
}

}  // namespace
}  // namespace kelo

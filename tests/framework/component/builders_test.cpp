/*
 * Draws the builders' output on a blank page, lets the application settle, then checks pixels,
 * geometry and taps on the finished screen rather than the builders' internals.
 */
#include "framework/component/builders.h"

#include "framework/component/image.h"
#include "support/framework/framework_test.h"

namespace kelo {
namespace {

using Builders = test::FrameworkTest;

TEST_F(Builders, AStripLeavesItsEndsEmpty) {
    UIComponent& page = blankPage();
    // The last two numbers are the blank ends: 20 on the left and 30 on the right of a 300 wide
    // strip leave red from x = 20 to 270, so 25 and 265 are red while 10 and 275 stay white.
    page.addChild(builders::createGapUI(0xFF0000, 300, 10, 1, 0, 100, 20, 30));
    page.addChild(builders::createGapUI(0x0000FF, 300, 10, 0.5, 0, 200));
    app.settle();

    // Half-opaque blue over white gives 255 * 0.5 = 127, hence 0x7F7FFF.
    for (const auto& [point, color] :
         std::initializer_list<std::pair<QPointF, Color>>{{{10, 105}, 0xFFFFFF},
                                                          {{25, 105}, 0xFF0000},
                                                          {{265, 105}, 0xFF0000},
                                                          {{275, 105}, 0xFFFFFF},
                                                          {{2, 205}, 0x7F7FFF},
                                                          {{298, 205}, 0x7F7FFF},
                                                          {{150, 212}, 0xFFFFFF}}) {
        EXPECT_EQ(app.colorAt(point), color) << point.x() << ',' << point.y();
    }
}

TEST_F(Builders, APictureIsStretchedPlacedAndTappable) {
    UIComponent& page = blankPage();
    int taps = 0;
    Image& picture = builders::createImage("images/tip.png", 244, 96, 400, 300, &page, [&] { ++taps; });
    app.settle();

    EXPECT_EQ(picture.getParent(), &page);
    EXPECT_EQ(picture.fillMode(), FillMode::Scale);
    EXPECT_EQ(test::screenRect(picture), QRectF(400, 300, 244, 96));
    EXPECT_TRUE(app.showsPicture("images/tip.png"));
    // The picture covers x 400 to 644 and y 300 to 396, so this point lies inside it.
    app.tapAt({500, 350});
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace kelo

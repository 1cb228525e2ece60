/*
 * Checks drawings by asking the graphics whether chosen points are covered, without comparing
 * images. Dashed lines are sampled at even steps, the star at points on its arms and in its gaps,
 * and the icon near its corner.
 */
#include "framework/tools/graphics_tool.h"

#include <gtest/gtest.h>

#include "framework/icon/base_icon.h"
#include "platform/display/shape.h"
#include "support/printers.h"

namespace kelo {
namespace {

/// One mark for each of 22 unit steps along a line: '#' where something is drawn.
QString inkAlong(const platform::Graphics& graphics, QPointF step) {
    QString ink;
    for (int index = 0; index < 22; ++index) ink += graphics.contains(step * (index + 0.5)) ? '#' : '.';
    return ink;
}

TEST(GraphicsTool, DashesAreADashAndAGapApart) {
    // The space between dashes is the dash plus the gap: with 5 and 3 the second dash starts at 5
    // + 8 = 13. It is cut at the end of the line, so an end of 16 leaves three steps of it. A dash
    // of 0 draws nothing.
    const std::tuple<double, double, const char*> cases[] = {
        {5, 20, "#####........#####...."},
        {5, 16, "#####........###......"},
        {0, 20, "......................"},
    };
    for (const auto& [dash, end, expected] : cases) {
        platform::Graphics& graphics = create<platform::Shape>().graphics();
        const platform::Stroke stroke{.width = 0.5, .roundCaps = false};
        GraphicsTool::drawHorizontalDashedLine(graphics.setStroke(stroke), dash, 3, 0, end, 0);
        EXPECT_EQ(inkAlong(graphics, {1, 0}), expected);
        // Clearing first removes the horizontal line, whose ink could otherwise hide a fault in
        // the vertical one.
        GraphicsTool::drawVerticalDashedLine(graphics.clear().setStroke(stroke), dash, 3, 0, end, 0);
        EXPECT_EQ(inkAlong(graphics, {0, 1}), expected);
    }
}

TEST(GraphicsTool, TheStarHasFivePointsAndAHollowMiddle) {
    platform::Graphics& graphics = create<platform::Shape>().graphics();
    GraphicsTool::drawStar(graphics, 100, 100, 100, 1, 0, 1, 0xFFCC00, 1);
    for (const QPointF point : {QPointF(100, 20), {30, 105}, {170, 105}, {53, 165}, {147, 165}}) {
        EXPECT_TRUE(graphics.contains(point)) << point.x();
    }
    // This point is in the hollow middle; the next lies in the notch between the two lower arms.
    EXPECT_FALSE(graphics.contains({100, 120}));
    EXPECT_FALSE(graphics.contains({100, 175}));
}

TEST(BaseIcon, IsASquareThatOnlyScalingResizes) {
    auto& icon = create<BaseIcon>();
    EXPECT_TRUE(icon.graphics().contains({99, 99}));
    icon.setScale(0.5, 2);
    // Setting the width has no effect. The natural side is 100, so the scales alone give 50 and
    // 200.
    icon.setWidth(300);
    EXPECT_EQ(std::pair(icon.width(), icon.height()), std::pair(50.0, 200.0));
}

}  // namespace
}  // namespace kelo

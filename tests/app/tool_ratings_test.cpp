/*
 * Checks the star rows and the progress bar that Tool builds, both by the values they report and
 * by the colours they draw. A rating is a percentage spread over five stars, while an input row
 * reports a number of chosen stars.
 */
#include "app/course/stars.h"
#include "app/task/progress_bar.h"
#include "app/tool.h"
#include "support/framework/framework_test.h"

namespace yumo {
namespace {

using course::Star;
using course::Stars;
using Ratings = test::FrameworkTest;

constexpr Color kGold = 0xF8CA3E;
constexpr Color kGrey = 0xD4D3D3;

std::vector<double> sharesOf(const Stars& stars) {
    std::vector<double> shares;
    for (const Star* star : stars.childrenOf<Star>()) shares.push_back(star->percent());
    return shares;
}

TEST_F(Ratings, ARatingFillsItsStarsInOrder) {
    UIComponent& page = blankPage();
    // A star stands for 20 percent: 70 fills three and half of the fourth, 84 fills four and a
    // fifth of the last. A rating above 100 fills the row, and so does NaN.
    const std::pair<double, std::vector<double>> cases[] = {
        {70, {100, 100, 100, 50, 0}},
        {84, {100, 100, 100, 100, 20}},
        {0, {0, 0, 0, 0, 0}},
        {120, {100, 100, 100, 100, 100}},
        {std::numeric_limits<double>::quiet_NaN(), {100, 100, 100, 100, 100}}};
    double y = 20;
    for (const auto& [percent, shares] : cases) {
        Stars& stars =
            Tool::createStars2(scaled(250), scaled(40), 20, y, scaled(10), percent, kGold, 2, kGold);
        page.addChild(stars);
        y += 60;
        const std::vector<double> drawn = sharesOf(stars);
        for (std::size_t index = 0; index < drawn.size(); ++index) {
            // A share below 0 counts as an empty star. std::max hands a NaN in its first argument
            // through, so a star reporting NaN would still fail.
            EXPECT_DOUBLE_EQ(std::max(drawn[index], 0.0), shares[index]) << percent << " star " << index;
        }
    }
    app.settle();
    app.screenshot("stars");
}

TEST_F(Ratings, AnInputRowCountsUpToItsLastChosenStar) {
    UIComponent& page = blankPage();
    Stars& input = Tool::createStars(kGrey, kGold, scaled(15), 100, true, "请给出老师的星数！",
                                     [](Star& star) { star.setBackgroundColor(kGold); });
    page.attach(input);
    EXPECT_EQ(input.getValue(), 0);
    // With no star chosen, validation fails and alerts with the text given to createStars().
    EXPECT_FALSE(input.validate());
    EXPECT_EQ(app.alertText(), "请给出老师的星数！");
    app.dismissAlert("请给出老师的星数！");

    // 0 and null both choose nothing.
    input.setValue(0);
    input.setValue(nullptr);
    EXPECT_EQ(input.getValue(), 0);
    input.setValue(3);
    EXPECT_EQ(input.getValue(), 3);
    // Index 3 is the fourth star, so the value becomes 4.
    app.tap(*input.childrenOf<Star>()[3]);
    EXPECT_EQ(input.getValue(), 4);
    EXPECT_TRUE(input.validate());
}

TEST_F(Ratings, AProgressBarFillsItsShare) {
    UIComponent& page = blankPage();
    task::ProgressBar& bar = Tool::createProgressBar(300, 20, 10, 10, 0xCACACA, Theme::systemColor, 1.0 / 3);
    page.addChild(bar);
    app.settle();
    // A third of 300 is 100, so x 60 lies in the filled part and x 250 beyond it.
    EXPECT_EQ(app.colorAt({60, 20}), Theme::systemColor);
    EXPECT_EQ(app.colorAt({250, 20}), 0xCACACA);
    // Text counts as 0, so the pixel that was filled shows the background after the next settle.
    bar.setValue("half");
    EXPECT_EQ(bar.getValue(), 0);
    app.settle();
    EXPECT_EQ(app.colorAt({60, 20}), 0xCACACA);
}

}  // namespace
}  // namespace yumo

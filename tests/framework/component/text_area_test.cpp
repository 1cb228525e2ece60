/*
 * Types into text areas and checks how changes are counted and where the view scrolls. The scroll
 * position follows the caret, a drag or a new value, and the scrolling tests first fill an area of
 * 200 with more lines than it can show.
 */
#include "framework/component/text_area.h"

#include "support/framework/framework_test.h"

namespace kelo {
namespace {

using TextAreaTest = test::FrameworkTest;

TEST_F(TextAreaTest, ReportsEachChangeAsOneValue) {
    int changes = 0;
    auto& area = blankPage().build<TextArea>({prop::maxChars = 4, prop::change = [&] { ++changes; }});
    area.setValue("ab");
    area.setValue("ab");
    EXPECT_EQ(changes, 1);
    app.tap(area);
    // The limit of 4 lets "c" and "d" in, one report each, and refuses "e": with the "ab" from
    // code that makes three.
    app.type("cde");
    EXPECT_EQ(area.getValue(), "abcd");
    EXPECT_EQ(changes, 3);
}

TEST_F(TextAreaTest, ScrollsToFollowTheCaret) {
    constexpr int kLines = 12;
    auto& area = blankPage().build<TextArea>({prop::x = 40, prop::y = 40, prop::height = 200});
    app.tap(area);
    for (int line = 1; line <= kLines; ++line) {
        if (line > 1) app.pressKey(platform::key::enter);
        app.type(QString("第%1行").arg(line));
    }
    EXPECT_EQ(area.numLines(), kLines);
    EXPECT_GT(area.verticalScrollPosition(), 0);
    EXPECT_EQ(area.verticalScrollPosition(), area.verticalMaxScrollPosition());
    app.screenshot("text-area");

    for (int line = 1; line < kLines; ++line) app.pressKey(platform::key::up);
    EXPECT_EQ(area.verticalScrollPosition(), 0);

    app.press(area.localToGlobal({20, 20}));
    app.moveBy({0, 160});
    app.release();
    EXPECT_GT(area.verticalScrollPosition(), 0);

    area.setValue("短");
    EXPECT_EQ(area.verticalScrollPosition(), 0);
}

TEST_F(TextAreaTest, SelectingWhereThereIsNoLineScrollsToTheTop) {
    auto& area = blankPage().build<TextArea>({prop::x = 40, prop::y = 40, prop::height = 200});
    app.tap(area);
    for (int line = 1; line <= 12; ++line) app.type(QString("第%1行\n").arg(line));
    // Were the view at the top already, the 0 expected below would prove nothing.
    ASSERT_GT(area.verticalScrollPosition(), 0);

    const platform::TextField& field = area.textField();
    // The drag has to end where no line is, for which the index is -1. It starts 6 higher and
    // moves down onto this point.
    const QPointF belowTheLastLine(40, field.height() - 1);
    ASSERT_EQ(field.getLineIndexAtPoint(belowTheLastLine.x(), belowTheLastLine.y()), -1);
    // A short move, which the area does not yet take as a drag of its own.
    app.press(field.localToGlobal(belowTheLastLine - QPointF(0, 6)));
    app.moveBy({0, 6});
    EXPECT_EQ(area.verticalScrollPosition(), 0);
    app.release();
}

}  // namespace
}  // namespace kelo

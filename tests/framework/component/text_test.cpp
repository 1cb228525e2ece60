/*
 * Checks the text components: how a value becomes text, where the field sits, which typing is
 * accepted, and how labels and buttons paint and cut their content. The components are built on
 * one page that counts the changes of its children, so a test with several fields sees one total.
 * Most input goes through simulated taps and keys, which need the focus that a tap or setFocus
 * brings. Fields with a rule refuse a bad edit at once, or restore the last good text when left if
 * told to wait.
 */
#include "framework/component/text.h"

#include <gtest/gtest.h>

#include "framework/component/double_label.h"
#include "framework/component/image.h"
#include "framework/component/label.h"
#include "framework/component/link_button.h"
#include "framework/component/text_input.h"
#include "framework/component/triangle_button.h"
#include "support/framework/framework_test.h"

namespace kelo {
namespace {

class TextTest : public test::FrameworkTest {
protected:
    TextTest() {
        // A complex page gathers its children's values under their valueField, which the form test
        // reads back by name.
        page.setComplex(true);
        page.setChange([this] { ++changes; });
    }

    /// Each component goes below the one before.
    template <class T>
    T& build(const Args& args = {}) {
        T& component = page.build<T>(args);
        // The new component is already counted, so the first lands at y = 100 and the second at
        // 200. One taller than 100 would reach into the next.
        component.moveTo(20, 100.0 * page.numChildren());
        return component;
    }

    void leaveField() { app.stage().setFocus(nullptr); }

    UIComponent& page = blankPage();
    int changes = 0;
};

TEST_F(TextTest, ShowsAValueAsTextAndReportsOnlyADifferentOne) {
    auto& text = build<Text>();
    // The count of 4 depends on this order: "0" after 0 and "" after null look the same as what is
    // shown, so they are not reported. The long number must appear in full, without an exponent.
    const std::pair<Value, QString> cases[] = {
        {0, "0"}, {"0", "0"}, {true, "true"}, {13800138000.0, "13800138000"}, {nullptr, ""}, {"", ""}};
    for (const auto& [value, shown] : cases) {
        text.setValue(value);
        EXPECT_EQ(text.getText(), shown);
    }
    EXPECT_EQ(changes, 4);

    text.setDecimalDigits("2");
    // Digits are a limit, not a padding: 3 stays "3". With digits set, text that is no number
    // shows as nothing.
    for (const auto& [value, shown] : {std::pair<Value, QString>{3.14159, "3.14"}, {3, "3"}, {"abc", ""}}) {
        text.setValue(value);
        EXPECT_EQ(text.getText(), shown);
    }
    // A word that is no number puts the property back to its default.
    text.setDecimalDigits("none");
    EXPECT_TRUE(text.isDefault("decimalDigits"));
}

TEST_F(TextTest, RefreshKeepsMarkupButDropsTheFormatsOfRanges) {
    // The size is cut to a whole number, not rounded: 27.9 is expected as 27 below.
    auto& label = build<Label>({prop::isHtmlText = true, prop::fontSize = 27.9});
    label.setValue("<b>3</b>项");
    label.setTextFormat(TextFormat{.italic = true}, 0, 1);
    label.refresh();
    EXPECT_EQ(label.getText(), "<b>3</b>项");
    EXPECT_EQ(label.textField().text(), "3项");
    // The bold comes from the markup and survives, while the italic set on the range must be
    // missing after the refresh.
    EXPECT_EQ(label.textField().getTextFormat(0),
              label.createTextFormat().merged({.size = 27, .bold = true}));
}

TEST_F(TextTest, PlacesItsFieldInsideTheBorder) {
    // The border takes 3 on each side, leaving 150 - 6 = 144 by 74. At the top the field fills
    // that height; otherwise it is 30 high, so it starts at (80 - 30) / 2 = 25 in the centre and
    // at 80 - 3 - 30 = 47 at the bottom.
    const std::pair<VAlign, QRectF> cases[] = {{VAlign::Top, {3, 3, 144, 74}},
                                               {VAlign::Center, {3, 25, 144, 30}},
                                               {VAlign::Bottom, {3, 47, 144, 30}}};
    for (const auto& [align, box] : cases) {
        auto& text = build<Text>({prop::height = 80, prop::fontSize = 20, prop::border = true,
                                  prop::borderSize = 3, prop::verticalAlign = align, prop::wordWrap = true});
        text.setValue("宝宝");
        const TextField& field = text.textField();
        EXPECT_EQ(QRectF(field.x(), field.y(), field.width(), field.height()), box);

        EXPECT_EQ(text.textWidth(), 40 + 20 + 4 + 6);
        // The width it asks for must be just enough, or the word wrap would break the two
        // characters onto a second line.
        text.sizeChange(text.textWidth(), 80);
        EXPECT_EQ(text.numLines(), 1);
    }
}

TEST_F(TextTest, AFormTakesOnlyValidTyping) {
    auto& name = build<TextInput>({prop::valueField = "姓名", prop::required = true});
    auto& age = build<TextInput>({prop::valueField = "age", prop::reg = "integer"});
    EXPECT_FALSE(page.validate());
    EXPECT_TRUE(app.dismissAlert("姓名不允许为空！"));

    app.tap(age);
    // Both letters are refused and not reported, so the count of 2 comes from the digits.
    app.type("a12a");
    EXPECT_EQ(changes, 2);
    app.tap(name);
    app.type("宝宝");
    EXPECT_TRUE(page.validate());
    EXPECT_EQ(page.getValue()["姓名"].toString(), "宝宝");
    EXPECT_EQ(page.getValue()["age"].toString(), "12");
    app.screenshot("text-inputs");
}

TEST_F(TextTest, ARefusedEditLeavesTextAndCaretAsTheyWere) {
    auto& input = build<TextInput>({prop::reg = "integer", prop::required = true});
    input.setValueWithOutChange(15);
    input.setFocus();
    input.setSelection(1, 1);
    // The refused "x" must leave the caret between 1 and 5, or the 2 would not land there to make
    // 125.
    app.type("x2");
    EXPECT_EQ(input.getText(), "125");

    input.setValueWithOutChange(5);
    // Deleting the last digit would leave a required field empty, so the edit is refused and not
    // reported.
    app.pressKey(platform::key::backspace);
    EXPECT_EQ(input.getText(), "5");
    EXPECT_EQ(input.caretIndex(), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(TextTest, CanReportOnlyWhenTheFieldIsLeft) {
    auto& input = build<TextInput>({prop::oftenValidateAbled = false, prop::reg = "integer"});
    app.tap(input);
    app.type("12");
    EXPECT_EQ(changes, 0);
    app.pressKey(platform::key::enter);
    EXPECT_EQ(changes, 1);

    app.tap(input);
    // The "x" is judged when the field is left, and the 12 accepted before comes back without a
    // report.
    app.type("x");
    leaveField();
    EXPECT_EQ(input.getText(), "12");
    EXPECT_EQ(changes, 1);
}

TEST_F(TextTest, ATapBesideTheFieldPutsTheCaretAtAnEnd) {
    auto& input = build<TextInput>({prop::height = 90});
    input.setValue("宝宝");
    // Below the field means the end and above it the start, whatever the x: this tap is the one
    // further left, yet it leads to the end.
    app.tapAt(input.localToGlobal({20, 85}));
    app.type("b");
    app.tapAt(input.localToGlobal({120, 5}));
    app.type("a");
    EXPECT_EQ(input.getText(), "a宝宝b");

    input.setEditable(false);
    app.tap(input);
    app.stage().inputText("c");
    EXPECT_EQ(input.getText(), "a宝宝b");
}

TEST_F(TextTest, APlaceholderGivesWayToTypingAndComesBack) {
    auto& input = build<TextInput>({prop::displayAsPassword = true});
    input.setPlaceholder("登陆密码");
    input.refresh();
    EXPECT_EQ(input.textField().defaultTextFormat().color, Text::kPlaceholderColor);
    // The placeholder counts as the text shown but not as text entered, and it stays readable in a
    // password field.
    EXPECT_EQ(input.getText(), "登陆密码");
    EXPECT_EQ(input.enteredText(), "");

    app.tap("登陆密码");
    app.type("1");
    EXPECT_TRUE(app.shows("•"));
    EXPECT_EQ(input.textField().defaultTextFormat().color, Theme::fontColor);
    EXPECT_EQ(input.enteredText(), "1");

    app.pressKey(platform::key::backspace);
    leaveField();
    EXPECT_TRUE(app.shows("登陆密码"));
    // The typed 1 and its removal make the two changes; the placeholder's going and coming adds
    // none.
    EXPECT_EQ(changes, 2);

    input.setPlaceholder("");
    EXPECT_EQ(input.getText(), "");
}

TEST_F(TextTest, ASignatureLineAndATriangleOutlastAResize) {
    auto& input =
        build<TextInput>({prop::signStyle = true, prop::borderColor = 0xFF0000, prop::borderSize = 2});
    input.sizeChange(300, 60);
    // The signature style draws a line along the bottom edge: of the 60 rows, 59 is red and 0
    // stays white.
    EXPECT_EQ(app.colorAt(input.localToGlobal({290, 59})), 0xFF0000U);
    EXPECT_EQ(app.colorAt(input.localToGlobal({290, 0})), 0xFFFFFFU);

    auto& button = build<TriangleButton>({prop::fontColor = 0x0000FF});
    button.sizeChange(210, 80);
    EXPECT_EQ(app.colorAt(button.localToGlobal({180, 40})), 0x0000FFU);
    EXPECT_EQ(app.colorAt(button.localToGlobal({180, 26})), 0xFFFFFFU);
}

TEST_F(TextTest, ALinkButtonShowsThePressAndForgetsOneThatSlidesOff) {
    int clicks = 0;
    auto& button = build<LinkButton>({prop::click = [&] { ++clicks; }});
    button.setValue("浏览");
    // The corner is clear of the letters, so the colour read there is the background's.
    const QPointF corner = button.localToGlobal({3, 3});
    app.press(corner);
    EXPECT_EQ(app.colorAt(corner), 0xDDDDDDU);
    EXPECT_EQ(button.textField().defaultTextFormat().color, 0x000000U);
    app.moveBy({200, 0});
    // Coming back over the button does not revive the press, so the release is no click.
    app.moveBy({-200, 0});
    app.release();
    EXPECT_EQ(app.colorAt(corner), 0x094AB2U);
    EXPECT_EQ(button.textField().defaultTextFormat().color, 0xFFFFFFU);
    EXPECT_EQ(clicks, 0);
    app.tap("浏览");
    EXPECT_EQ(clicks, 1);
}

TEST_F(TextTest, ADoubleLabelCutsItsFirstTextForGood) {
    auto& row = build<DoubleLabel>({prop::width = 300});
    row.setArgs({{"lab1", "宝宝今天第一次自己走路"}, {"lab2", "三次"}, {"imgPath", "images/selected.png"}});
    // These are plain fields, so the refresh has to follow for the new sizes to count.
    row.labArgs1 = row.labArgs2 = {prop::fontSize = 20};
    row.imgArgs = {prop::width = 36, prop::height = 20};
    row.refresh();
    EXPECT_EQ(app.textsIn(row), (QStringList{"宝宝今天第一次…", "三次"}));
    EXPECT_EQ(app.around<Label>("三次").x(), 200);
    // The picture is 36 wide and ends at the row's right edge: 300 - 36 = 264.
    EXPECT_EQ(row.childrenOf<Image>().front()->position(), QPointF(264, 20));

    row.sizeChange(600, 60);
    // The room is there again after widening, but the text was replaced by its cut form, so the
    // rest does not return.
    EXPECT_TRUE(app.shows("宝宝今天第一次…"));
    row.lab1Width = 50;
    row.layout();
    EXPECT_EQ(app.around<Label>("三次").x(), 50);
}

TEST_F(TextTest, ADoubleLabelCutsWholeCharacters) {
    // Each of these emoji takes two QChar units, so a cut by units could leave half of one in
    // front of the ellipsis.
    for (const auto& [text, cut] : {std::pair<QString, QString>{"宝", "…"}, {"😀😀😀", "😀…"}}) {
        auto& row = build<DoubleLabel>({prop::width = 30, {"lab1", text}});
        EXPECT_EQ(app.textsIn(row), QStringList{cut});
    }
}

}  // namespace
}  // namespace kelo

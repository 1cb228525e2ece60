/*
 * Drives check boxes, radio buttons and their groups through taps and setValue, then compares
 * value, change count and layout. Controls reach the screen through show(), which places them on a
 * blank page and hooks a handler that counts into changes_. That counter is shared by the controls
 * of one test, so takeChanges() has to be called between steps whose reports are to be told apart.
 */
#include "framework/component/check_box.h"
#include "framework/component/check_box_group.h"
#include "framework/component/radio_button.h"
#include "framework/component/radio_button_group.h"
#include "support/framework/framework_test.h"

namespace kelo {
namespace {

class ChoiceTest : public test::FrameworkTest {
protected:
    template <class T>
    T& show(const Args& args) {
        auto& control = blankPage().build<T>(args);
        // Hooked after build() has applied the arguments, so changes made while building are not
        // counted. For these controls the handler must get the same object as both sender and
        // target.
        control.setChange([this](UIComponent& self, UIComponent& target) {
            EXPECT_EQ(&self, &target);
            ++changes_;
        });
        return control;
    }
    CheckBoxGroup& showLetters(int min, int max) {
        return show<CheckBoxGroup>({prop::width = 600, prop::gridWidth = 120, prop::minSelected = min,
                                    prop::maxSelected = max, prop::dataProvider = Array{"A", "B", "C", "D"}});
    }
    // Reads and resets in one step, so the next call counts from zero.
    int takeChanges() { return std::exchange(changes_, 0); }

private:
    int changes_ = 0;
};

Record item(const char* label, const Value& value) {
    return {{"label", label}, {"value", value}};
}

TEST_F(ChoiceTest, ABoxIsTickedOnlyByTrueAndItsTexts) {
    auto& box = show<CheckBox>({prop::required = true});
    for (const Value& on : Array{true, "true", "是"}) {
        // Every off value follows a fresh tick, so it has to clear the box itself. The number 1 is
        // among them: it does not tick.
        for (const Value& off : Array{false, 1, "否", nullptr}) {
            box.setValue(on);
            EXPECT_EQ(box.getValue(), true);
            box.setValue(off);
            EXPECT_EQ(box.getValue(), false);
        }
    }
    takeChanges();
    box.setValue(false);
    EXPECT_EQ(takeChanges(), 0);
    // False counts as an answer to a required box. Once allowNull is set, null stands for "not
    // answered" and fails validation.
    EXPECT_TRUE(box.validate(false));

    box.setArgs({prop::allowNull = true, prop::chineseMode = true});
    box.setValue(nullptr);
    EXPECT_FALSE(box.validate(false));
    app.tap(box);
    EXPECT_EQ(box.getValue(), "是");
}

TEST_F(ChoiceTest, TheCaptionCanBeKeptFromToggling) {
    auto& box = show<CheckBox>({prop::label = "同意", prop::isValueChangeByText = false});
    app.tap("同意");
    EXPECT_FALSE(box.isOn());
    // 15 from the left edge at half height hits the box itself, which still toggles when its
    // caption does not.
    app.tapAt(box.localToGlobal({15, box.height() / 2}));
    EXPECT_TRUE(box.isOn());
}

TEST_F(ChoiceTest, ClicksStayWithinTheGroupsLimits) {
    auto& group = showLetters(1, 2);
    EXPECT_TRUE(group.getValue().isNull());
    // With limits 1 and 2, the first C ticks, the second C is refused because none would remain, A
    // ticks, and B is refused as a third. That makes two changes, and the value lists A before C
    // in item order, not in click order.
    for (const char* letter : {"C", "C", "A", "B"}) app.tap(letter);
    EXPECT_EQ(group.getValue(), "A,C");
    EXPECT_EQ(takeChanges(), 2);
    app.screenshot("check-boxes");

    group.setValueType("Array");
    EXPECT_TRUE(group.getValue().isArray());
    group.setValueType("ArrayList");
    EXPECT_TRUE(group.getValue().isList());
    EXPECT_EQ(group.getValue()[1], "C");
}

TEST_F(ChoiceTest, ASingleTickMoves) {
    auto& group = showLetters(1, 1);
    app.tap("A");
    takeChanges();
    // With a maximum of 1 the tick moves instead of being refused. One tap reports two changes, as
    // two boxes flip.
    app.tap("B");
    EXPECT_EQ(group.getValue(), "B");
    EXPECT_EQ(takeChanges(), 2);
}

TEST_F(ChoiceTest, ALegalValueIsTickedWhateverWasTickedBefore) {
    struct Case {
        int min, max;
        const char *before, *set, *after;
    };
    // Going from "A,B" to "C,D" box by box would break the limits on the way: with 2 and 2, both
    // ticking first and unticking first are illegal, so only the final state may be judged. A
    // value that is too long keeps its first entries as given: "D,B,C" with a maximum of 2 keeps D
    // and B, reported as "B,D".
    for (const Case& c :
         {Case{0, 2, "A,B", "C,D", "C,D"}, Case{2, 2, "C,D", "A,B", "A,B"}, Case{1, 1, "D", "A", "A"},
          Case{0, 2, "A", "D,B,C", "B,D"}, Case{1, 2, "A,B", "", "A"}}) {
        auto& group = showLetters(c.min, c.max);
        group.setValue(c.before);
        group.setValue(c.set);
        EXPECT_EQ(group.getValue(), c.after) << c.before << " to " << c.set;
    }
}

TEST_F(ChoiceTest, LoweringTheMaximumKeepsTheFirstTicks) {
    auto& group = showLetters(0, 4);
    group.setValue("B,C,D");
    group.setMaxSelected(2);
    EXPECT_EQ(group.getValue(), "B,C");
}

TEST_F(ChoiceTest, BoxesMatchStrictlyAndRadiosLoosely) {
    const Array items{item("女", 1), item("男", 0)};
    auto& boxes = show<CheckBoxGroup>({prop::dataProvider = items});
    // The pieces of the text are strings and do not equal the numbers 1 and 0, so nothing is
    // ticked, yet the call still reports one change.
    boxes.setValue("1,0");
    EXPECT_TRUE(boxes.getValue().isNull());
    EXPECT_EQ(takeChanges(), 1);
    boxes.setValue(Array{1, 0});
    EXPECT_EQ(boxes.getValue(), "1,0");
    EXPECT_EQ(takeChanges(), 3);

    auto& radios = show<RadioButtonGroup>({prop::dataProvider = items});
    // The text "1" finds the number 1, and getValue() returns the item's own value, not the text
    // that was set.
    radios.setValue("1");
    EXPECT_EQ(radios.getValue(), 1);
    app.tap("男");
    // The radio is already chosen, so a second tap reports nothing.
    app.tap("男");
    radios.setValue("");
    EXPECT_EQ(radios.getValue(), 0);
    radios.setValue(nullptr);
    EXPECT_TRUE(radios.getValue().isNull());
    EXPECT_EQ(takeChanges(), 3);

    radios.setDataProvider(Array{item("是", true), item("否", false)});
    radios.setValue("");
    EXPECT_TRUE(radios.getValue().isNull());
}

TEST_F(ChoiceTest, ATopAlignedRadioCaptionFillsItsHeightWhereABoxCaptionKeepsItsText) {
    const Args framedAtTop{prop::height = 80, prop::verticalAlign = VAlign::Top, prop::border = true,
                           prop::borderSize = 2};
    auto& radios = show<RadioButtonGroup>({prop::dataProvider = Array{item("女", 1)}, prop::gridHeight = 80});
    RadioButton& radio = *radios.childrenOf<RadioButton>().front();
    radio.setArgs(framedAtTop);
    radio.refresh();
    auto& box = show<CheckBox>({prop::label = "同意"});
    box.setArgs(framedAtTop);
    box.refresh();
    // the caption field's top and height
    const std::tuple<const Choice*, double, double> fields[] = {{&radio, 2, 80 - 2 * 2},
                                                                {&box, 2, box.textHeight()}};
    for (const auto& [choice, top, height] : fields) {
        EXPECT_DOUBLE_EQ(choice->textField().y(), top) << choice->getText().toStdString();
        EXPECT_DOUBLE_EQ(choice->textField().height(), height) << choice->getText().toStdString();
    }
    // Without this the two expected heights could coincide and the comparison would prove nothing.
    EXPECT_LT(box.textHeight(), 76);
}

TEST_F(ChoiceTest, AGroupCanBeRebuiltByItsOwnChange) {
    auto& radios = show<RadioButtonGroup>({prop::dataProvider = Array{"甲", "乙"}});
    // The handler changes the number of buttons while the tap on one of them is still being
    // reported. The two captions survive, the third button gets a default one, and the choice is
    // gone afterwards.
    radios.setChange([&] { radios.setItemNumber(3); });
    app.tap("甲");
    EXPECT_EQ(app.textsIn(radios), (QStringList{"甲", "乙", "单选框3"}));
    EXPECT_TRUE(radios.getValue().isNull());

    radios.setDataProvider(Array());
    EXPECT_EQ(radios.numChildren(), 0);
    EXPECT_EQ(radios.dataProvider().size(), 3);
}

}  // namespace
}  // namespace kelo

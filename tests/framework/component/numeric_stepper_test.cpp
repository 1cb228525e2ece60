/*
 * Builds numeric steppers on a blank page, feeds them values, keys, wheel turns, taps and typed
 * text, and checks the text shown, the value held and the changes reported. A value set from code
 * is clamped and snapped at once, while typed text is put right when the field is left. Keys and
 * the wheel act on the stepper that has the focus, so the tests tap it or type into it first.
 */
#include "framework/component/numeric_stepper.h"

#include "support/framework/framework_test.h"

namespace kelo {
namespace {

namespace key = platform::key;

using NumericStepperTest = test::FrameworkTest;

TEST_F(NumericStepperTest, ClampsAndSnapsWithoutPassingABound) {
    struct Case {
        Args settings;
        Value given;
        const char* shown;
    };
    // Without settings the range is 0 to 10 in steps of 1. Multiples count from zero, not from the
    // minimum, and one past a bound gives way to the nearest inside: 10 in steps of 4 would round
    // to 12, so 8 is shown, and 0 with a minimum of 1 gives 4. A half rounds upwards, so 2.5 gives
    // 3 and -2.5 gives -2.
    const Case cases[] = {
        {{}, 12, "10"},
        {{}, -3, "0"},
        {{}, "abc", ""},
        {{prop::editable = false}, nullptr, "0"},
        {{prop::stepSize = 0.5}, " 2.3 ", "2.5"},
        {{prop::stepSize = -1}, 2.5, "3"},
        {{prop::stepSize = 4}, 10, "8"},
        {{prop::stepSize = 4, prop::minimum = 1}, 0, "4"},
        {{prop::minimum = -5}, -0.4, "0"},
        {{prop::minimum = -5}, -2.5, "-2"},
        {{prop::stepSize = 0.001, prop::decimalDigits = 3}, 2.5, "2.500"},
        {{prop::maxField = "top", prop::data = Record{{"top", 50}}}, 70, "50"},
    };
    UIComponent& page = blankPage();
    for (const Case& c : cases) {
        auto& stepper = page.build<NumericStepper>(c.settings);
        stepper.setValue(c.given);
        EXPECT_EQ(stepper.getText(), c.shown) << c.given.textForm().toStdString();
    }
}

TEST_F(NumericStepperTest, StepsUpToABoundButNotPastIt) {
    auto& stepper = blankPage().build<NumericStepper>({prop::stepSize = 0.1, prop::maximum = 0.3});
    const auto turnWheel = [&](int steps) {
        app.stage().finger().wheel(stepper.localToGlobal({20, 20}), steps);
    };
    app.tap(stepper);
    app.pressKey(key::up);
    EXPECT_TRUE(stepper.getValue().isNull());

    stepper.setValue(0.2);
    app.pressKey(key::up);
    app.pressKey(key::up);
    EXPECT_EQ(stepper.getText(), "0.3");
    // A turn that would pass a bound is refused whole, not cut short: four steps down from 0.3
    // would end at -0.1, so 0.3 stays. Two steps then give 0.1, and the key gives 0.
    turnWheel(-4);
    EXPECT_EQ(stepper.getValue(), 0.3);
    turnWheel(-2);
    app.pressKey(key::down);
    EXPECT_EQ(stepper.getText(), "0");

    app.stage().setFocus(nullptr);
    turnWheel(1);
    EXPECT_EQ(stepper.getValue(), 0);
}

// Its first 0 is no number of the parent's: the tap that brings the focus, on the field or beside it, selects
// it, so that 80 typed is 80 and not 800. A tap in a field that has the focus places the caret as usual.
TEST_F(NumericStepperTest, ATapIntoTheFieldSelectsWhatIsToBeTypedOver) {
    UIComponent& page = blankPage();
    // With the default maximum of 10 both 80 and 800 would be clamped, and the test could not tell
    // them apart.
    const Args look{prop::maximum = 1000, prop::width = 300, prop::height = 80,
                    prop::horizontalAlign = HAlign::Right};
    auto& stepper = page.build<NumericStepper>(look);
    auto& next = page.build<NumericStepper>(look);
    next.setY(100);
    const QPointF onTheField(100, 40), besideTheField(100, 4);
    ASSERT_NE(app.stage().hitTest(stepper.localToGlobal(besideTheField)), &stepper.textField());

    for (const QPointF at : {onTheField, besideTheField}) {
        stepper.setValue(0);
        app.tapAt(stepper.localToGlobal(at));
        app.type("8");
        // The field has the focus by now, so this tap at its right end sets the caret behind the 8
        // and selects nothing.
        app.tapAt(stepper.localToGlobal({295, 40}));
        app.type("0");
        EXPECT_EQ(stepper.getText(), "80");

        app.tap(next);
        EXPECT_EQ(stepper.getValue(), 80) << "kept when the field is left";
        app.type("5");
        EXPECT_EQ(next.getText(), "5");
        app.pressKey(key::up);
        EXPECT_EQ(next.getText(), "6") << "the arrows still step";
    }
}

TEST_F(NumericStepperTest, ChecksTypedTextWhenTheFieldIsLeft) {
    struct Case {
        const char *typed, *shown;
        int changes;
    };
    int changes = 0;
    auto& stepper = blankPage().build<NumericStepper>(
        {prop::stepSize = 0.001, prop::minimum = -1, prop::change = [&] { ++changes; }});
    // The rows share one stepper and build on each other: "-" and "1x" are no numbers, so the
    // 1.235 of the rows before returns without a report, while an empty text is accepted and
    // reported.
    for (const Case& c : {Case{"1.23456", "1.235", 2}, Case{"1.2350", "1.235", 1}, Case{"-", "1.235", 0},
                          Case{"1x", "1.235", 0}, Case{"", "", 1}}) {
        changes = 0;
        app.typeInto(stepper, c.typed);
        app.pressKey(key::enter);
        EXPECT_EQ(stepper.getText(), c.shown) << c.typed;
        EXPECT_EQ(changes, c.changes) << c.typed;
    }
}

}  // namespace
}  // namespace kelo

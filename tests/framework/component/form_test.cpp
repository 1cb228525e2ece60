/*
 * Tests forms, their rows, pick lists and tables. A form passes validation, filling and reading on
 * to its rows, and each row hands them to the component it holds, given either as an object or as
 * a class name. The layout tests work out positions by hand from margins, cell sizes and gaps.
 * configured() builds components that are not on a page yet; tests then put them into a row or
 * open them, or query them as they are.
 */
#include "framework/component/form.h"

#include "framework/array_list.h"
#include "framework/component/check_box.h"
#include "framework/component/form_item.h"
#include "framework/component/list.h"
#include "framework/component/numeric_stepper.h"
#include "framework/component/radio_button_group.h"
#include "framework/component/table.h"
#include "framework/component/text_input.h"
#include "support/framework/framework_test.h"

namespace kelo {
namespace {

using FormTest = test::FrameworkTest;

FormItem& addRow(Form& form, const QString& caption, const QString& key, const ComponentSource& component) {
    return form.build<FormItem>({prop::label = caption, prop::valueField = key, prop::component = component});
}

// Arguments are applied while the component still has no parent.
template <class T>
T& configured(const Args& args) {
    auto& component = create<T>();
    component.setArgs(args);
    return component;
}

TEST_F(FormTest, StopsAtTheFirstMissingAnswerAndThenFillsTheRecord) {
    auto& form = create<Form>();
    const Array sexes{Record{{"label", "<b>女孩</b>"}, {"value", 1}},
                      Record{{"label", "男孩"}, {"value", 0}}};
    addRow(form, "小名", "name", configured<TextInput>({prop::required = true, prop::border = false}));
    addRow(form, "性别", "sex",
           configured<RadioButtonGroup>({prop::required = true, prop::validateTip = "请选择性别！",
                                         prop::isHtmlText = true, prop::dataProvider = sexes}));
    addRow(form, "体重", "weight", configured<NumericStepper>({prop::unit = "kg", prop::stepSize = 0.5}));
    addRow(form, "隐私", "open", configured<CheckBox>({prop::label = "公开"}));
    addRow(form, "备注", "", "TextArea");
    openTitled("注册", form);

    // Nothing is answered yet, but one alert appears, for the first row. Its text is built from
    // the caption, while the next row's validateTip replaces the standard text.
    EXPECT_FALSE(form.validate());
    EXPECT_TRUE(app.dismissAlert("小名不允许为空！"));
    app.typeInto("小名：", "豆豆");
    EXPECT_FALSE(form.validate());
    EXPECT_TRUE(app.dismissAlert("请选择性别！"));
    app.tap("男孩");
    app.tap("公开");
    // Only the weight is named; the answers already given in other rows stay. 7.4 is rounded to
    // the step of 0.5 and reads back as 7.5.
    form.setValue(Record{{"weight", 7.4}});
    EXPECT_TRUE(form.validate());
    app.screenshot("form");

    const Record baby{{"id", 7}};
    // Writes into the record handed in, although it is const: the handle is constant, not the data
    // behind it. The id that was there before is kept, and the rows add their keys from last to
    // first.
    EXPECT_EQ(form.getValue(baby), Value(baby));
    EXPECT_EQ(baby.keys(), (QStringList{"id", "open", "weight", "sex", "name"}));
    EXPECT_EQ(baby["name"], "豆豆");
    // 0 is a real answer and satisfies the required row.
    EXPECT_EQ(baby["sex"], 0);
    EXPECT_EQ(baby["weight"], 7.5);
    EXPECT_EQ(baby["open"], true);
}

TEST_F(FormTest, ARowsComponentFillsWhatTheCaptionAndTheRightControlLeave) {
    auto& arrow = configured<UIComponent>({prop::width = 40, prop::height = 20});
    auto& row =
        blankPage().build<FormItem>({prop::label = "性别", prop::left = 30, prop::right = 10, prop::top = 5,
                                     prop::component = Label::staticClass(), prop::rightComponent = arrow});
    const UIComponent& component = *row.componentUI();
    // 720 - 10 - 40 = 670 across. Down, the arrow is centred below the top margin: 5 + (110 - 20)
    // / 2 = 50.
    EXPECT_EQ(QPointF(arrow.x(), arrow.y()), QPointF(670, 50));
    // The component starts after the left margin of 30 and a caption width of 200, and stops 20
    // short of the arrow: 670 - 20 - 230 = 420.
    EXPECT_EQ(QRectF(component.x(), component.y(), component.width(), component.height()),
              QRectF(230, 5, 420, 115 - 5 - row.borderSize() - 1));

    // A width of 0 lets the caption take just the room its text needs.
    row.setLabelWidth(0);
    row.sizeChange(500, 115);
    EXPECT_EQ(component.x(), 30 + app.around<Label>("性别：").textWidth());
    // 500 - 10 - 40 leaves the arrow at 450, and 20 before it is 430.
    EXPECT_EQ(component.rightEdge(), 430);
}

TEST_F(FormTest, ARowWithoutAComponentHoldsNothingAndPasses) {
    auto& row = configured<FormItem>({prop::component = "Label"});
    // The component is not made from its class name until refresh(), so this value has nowhere to
    // go and is not kept for later.
    row.setValue("too early");
    EXPECT_TRUE(row.getValue().isNull());
    row.refresh();
    EXPECT_EQ(row.getValue(), "");

    auto& bare = blankPage().build<FormItem>(
        {prop::label = "设置", prop::needColon = false, prop::component = "NoSuchClass"});
    // An unknown class name leaves the row without a component. It must not block the form, and
    // its caption still shows.
    EXPECT_TRUE(bare.validate());
    EXPECT_TRUE(bare.getValue().isNull());
    EXPECT_TRUE(app.shows("设置"));
}

TEST_F(FormTest, StretchesItsRowsInAFewPassesHoweverManyThereAre) {
    struct CountingForm : Form {
        void layout() override {
            ++layouts;
            Form::layout();
        }
        int layouts = 0;
    };
    constexpr int kRows = 30;
    auto& form = blankPage().build<CountingForm>({prop::width = 600});
    for (int i = 0; i < kRows; ++i) addRow(form, "行", "", "TextInput");
    const auto& other = form.build<UIComponent>({prop::width = 100});
    // One pass at most for each of the 31 children added.
    EXPECT_LE(form.layouts, kRows + 1);

    form.layouts = 0;
    form.sizeChange(500, 800);
    // Resizing 30 rows from within the layout must not start another pass for each of them, or the
    // cost would grow with the number of rows.
    EXPECT_LE(form.layouts, 2);
    for (const FormItem* row : form.childrenOf<FormItem>()) EXPECT_EQ(row->width(), 500);
    // The plain component is not stretched like a row but centred: (500 - 100) / 2 = 200.
    EXPECT_EQ(QPointF(other.x(), other.y()), QPointF(200, kRows * 115));

    // The row shrinks from 115 to 15, so what follows moves up by 100.
    form.componentAt(0).sizeChange(500, 15);
    EXPECT_EQ(other.y(), kRows * 115 - 100);
}

TEST_F(FormTest, APickListMatchesByValueButAnswersTheCaption) {
    QString picked;
    auto& list = configured<List>({prop::clickComplete = [&](const QString& caption) { picked = caption; }});
    list.setDataProvider(ArrayList(Array{Record{{"label", "爸爸"}, {"value", 1}}, "妈妈", 0}));
    // The text "1" finds the entry whose value is the number 1. After a tap, getValue() answers
    // with the caption instead.
    list.setValue("1");
    openTitled("关系", list);
    const auto isTicked = [&](const QString& caption) {
        return app.around<FormItem>(caption).rightComponentUI()->visible();
    };
    EXPECT_EQ(list.numChildren(), 3);
    EXPECT_TRUE(isTicked("爸爸"));
    EXPECT_FALSE(isTicked("0"));

    app.tap("妈妈");
    EXPECT_TRUE(isTicked("妈妈"));
    EXPECT_FALSE(isTicked("爸爸"));
    app.screenshot("pick-list");
    app.tap("爸爸");
    EXPECT_EQ(picked, "爸爸");
    EXPECT_EQ(list.getValue(), "爸爸");
}

using GridTest = test::FrameworkTest;

QPointF positionOf(const Node& node) {
    return {node.x(), node.y()};
}

TEST_F(GridTest, TheLastCellOfALineNeedsNoGap) {
    struct Case {
        double width, cell, gap;
        int cells;
    };
    auto& table = configured<Table>({prop::orientation = Orientation::Horizontal});
    // n cells need n * cell + (n - 1) * gap: 3 * 120 + 2 * 10 = 380 fits three, 379 only two. A
    // gap of 7.5 counts as 7, so 374 holds three. Three times 0.1 is slightly more than 0.3 in
    // floating point, so the count needs a tolerance. A width below one cell still gives 1.
    for (const Case& c : {Case{380, 120, 10, 3}, Case{379, 120, 10, 2}, Case{640, 156.25, 5, 4},
                          Case{374, 120, 7.5, 3}, Case{0.3, 0.1, 0, 3}, Case{50, 120, 10, 1}}) {
        table.setArgs({prop::width = c.width, prop::gridWidth = c.cell, prop::gridHGap = c.gap});
        EXPECT_EQ(table.getLineNum(), c.cells) << c.width;
    }
}

TEST_F(GridTest, FitsItsChildrenAndKeepsThemInTheirCells) {
    auto& table = blankPage().build<Table>();
    for (int i = 0; i < 3; ++i) table.build<UIComponent>({prop::width = 500, prop::height = 500});
    auto& small = table.build<UIComponent>({prop::width = 20, prop::height = 40});
    EXPECT_EQ(table.componentAt(0).width(), 120);
    // Children fill a column first. Three cells of 120 with gaps of 10 take 380, so the fourth
    // child opens the second column at 130 and is centred there: (120 - 20) / 2 = 50 and (120 -
    // 40) / 2 = 40.
    EXPECT_EQ(positionOf(small), QPointF(130 + 50, 40));

    table.sizeChange(400, 250);
    // 250 holds two cells, 120 + 10 + 120, so the fourth child is now second in its column.
    EXPECT_EQ(positionOf(small), QPointF(130 + 50, 130 + 40));
    table.removeChildAt(0);
    EXPECT_EQ(positionOf(small), QPointF(130 + 50, 40));
    table.setGridHorizontalAlign(HAlign::Right);
    table.setGridVerticalAlign(VAlign::None);
    table.swapChildrenAt(0, 2);
    // Now first in the first column, at 120 - 20 = 100 from the left. VAlign::None leaves y as it
    // was, 40.
    EXPECT_EQ(positionOf(small), QPointF(100, 40));
}

}  // namespace
}  // namespace kelo

/*
 * Checks what components offer to a designer: the rows that describe their properties, the record
 * they are stored as and rebuilt from, the selection with its drags, and printing in pages.
 * Descriptions are compared as spelt text, so the order of the keys counts as well as their
 * values. For the drags, a small host stands in for the designer: the fixture selects a box in it,
 * the view hands presses on to the box, and the box reports back to the host, which notes each
 * message. A test then compares both the box and the notes.
 */
#include "framework/component/check_box.h"
#include "framework/component/container.h"
#include "framework/component/i_design.h"
#include "framework/component/image.h"
#include "framework/component/menu_icon.h"
#include "framework/component/numeric_stepper.h"
#include "framework/component/text.h"
#include "framework/component/text_input.h"
#include "framework/component/ui_component.h"
#include "framework/component/v_group.h"
#include "framework/db/table_test.h"
#include "framework/designer/scan.h"
#include "framework/reflect/reflect.h"
#include "framework/system/cursor.h"
#include "framework/tools/print.h"
#include "support/framework/framework_test.h"

namespace kelo {
namespace {

using test::spelt;

/// The keys of the rows, in order.
QString keysOf(const ArrayList& rows) {
    QStringList keys;
    for (const Value& row : rows) keys.append(row["args"]["valueField"].toString());
    // One string for all keys lets a test compare order and content together, or just the start or
    // end of a list.
    return keys.join(' ');
}

/// A designer that shows the edited tree on a layer of the test's, and notes what the components tell it.
class TestDesigner : public IDesign {
public:
    explicit TestDesigner(UIComponent& view) : view_(view) {}

    bool editAbled() const override { return true; }
    // More than one selected component switches a drag from moving the component itself to telling
    // the host the offset for all.
    bool multselectEnabled() const override { return selected.length() > 1; }
    UIComponent* selectedComponent() const override { return selected.getItemAt(0).as<UIComponent>(); }
    ArrayList selectedComponents() const override { return selected; }
    void changePropertyBox(const Record& properties) override { told.append(spelt(properties)); }
    // The prefix tells an offset meant for the whole selection from a change of one component's
    // properties.
    void multModeXYChange(const Record& offset) override { told.append("all by " + spelt(offset)); }
    UIComponent& viewContent() const override { return *view_; }
    bool isArrowMode() const override { return false; }
    double maxId() const override { return 0; }

    // The tests fill this list themselves; nothing in the class adds to it.
    ArrayList selected;
    QStringList told;

private:
    // Weak, so the designer does not keep the view alive. The view has to exist whenever the
    // content is asked for.
    Weak<UIComponent> view_;
};

class DesignTest : public test::FrameworkTest {
protected:
    /// A component of 100 by 50 at (200, 300), selected in the designer at level 2.
    UIComponent& selectOne() {
        UIComponent& view = blankPage();
        // The box is given a plain pointer, so the fixture holds the reference that keeps the
        // designer alive. Each call replaces designer, view and box with new ones.
        designer = create<TestDesigner>(view);
        UIComponent& box = view.build<UIComponent>({prop::x = 200, prop::y = 300, prop::width = 100,
                                                    prop::height = 50, prop::backgroundColor = 0xCCCCCC});
        box.setDesign(designer.get());
        box.setDesignMode(2);
        designer->selected.addItem(box);
        // The host lets a press on the selection start a move or a resize.
        view.setTouchBegin([&box](UIComponent&, PointerEvent& event) {
            const QPointF point = box.globalToLocal(event.stagePosition());
            // The move test comes first because it says whether the point is on the box or its
            // edges. A press elsewhere starts no drag.
            if (box.designModeMouseMove(point, &event)) box.designModeDrag(point, event);
        });
        app.settle();
        return box;
    }

    // The start is in the box's own coordinates, so it stays right after the box has moved; the
    // distance is in the stage's. Settling comes last, so that the caller sees the finished
    // result.
    void dragFrom(UIComponent& box, QPointF local, QPointF distance) {
        app.press(box.localToGlobal(local));
        app.moveBy(distance);
        app.release();
        app.settle();
    }

    Ref<TestDesigner> designer;
};

TEST_F(DesignTest, EveryComponentDescribesItselfAndIsBuiltAgainFromIt) {
    // Rows that describe properties which these classes do not have.
    const QStringList lacking{"verticalLineScrollSize",
                              "verticalPageScrollSize",
                              "verticalScrollPolicy",
                              "verticalAcceleration",
                              "allowVerticalOffRoll",
                              "horizontalLineScrollSize",
                              "horizontalPageScrollSize",
                              "horizontalScrollPolicy",
                              "horizontalAcceleration",
                              "allowHorizontalOffRoll",
                              "invert"};
    // Counts the components that went through the loop. Without it, an empty class list would pass
    // unnoticed.
    int described = 0;
    for (const ClassInfo* type : Reflect::classes()) {
        if (!type->inherits(UIComponent::staticClass())) continue;
        const Ref<UIComponent> original = dynamic_cast<UIComponent*>(type->create());
        // A class whose create gives no component is passed over.
        if (!original) continue;
        const ArrayList rows = original->propertyList();
        for (const Value& row : rows) {
            const QString key = row["args"]["valueField"].toString();
            EXPECT_TRUE(key == "value" || lacking.contains(key) || type->findProperty(key))
                << type->path().toStdString() << " lacks " << key.toStdString();
        }

        // Values other than the defaults, so that the round trip has something to lose.
        original->setArgs({prop::x = 12, prop::width = 345, prop::enabled = false});
        const Record description = original->getStoreData();
        const Ref<UIComponent> copy = dynamic_cast<UIComponent*>(type->create());
        copy->setStoreData(description);
        // The copy is described again and the two descriptions compared, which covers whatever a
        // description holds without naming the properties here.
        EXPECT_EQ(spelt(copy->getStoreData()), spelt(description)) << type->path().toStdString();
        EXPECT_EQ(description["classPath"], Reflect::getUnformatClassPath(*type));
        // Compared with the component's own width and not with 345, so a class that settles on
        // another width still passes.
        EXPECT_EQ(description["args"]["width"], original->width()) << type->path().toStdString();
        ++described;
    }
    EXPECT_GT(described, 30);
}

TEST_F(DesignTest, ComponentsJoinTheirOwnLists) {
    // The full lists fix the order of the rows too. A property added to a shared base class
    // changes several of them at once.
    const struct {
        Ref<UIComponent> component;
        const char* keys;
    } cases[] = {
        {create<Scan>(),
         "x y width height valueField enabled visible printVisible background border borderAlpha borderSize "
         "cornerRadius backgroundAlpha backgroundColor borderColor fontFamily fontSize fontAlpha fontColor "
         "bold italic "
         "editable buttonLabels buttonClick buttonGap buttonWidth"},
        {create<CheckBox>(),
         "x y width height value valueField change enabled visible printVisible background backgroundAlpha "
         "backgroundColor mouseOverColor mouseOverAlpha fontFamily fontSize fontAlpha fontColor bold italic "
         "underline "
         "selectable mouseOverFontColor mouseOverFontAlpha decimalDigits labelDirection label chineseMode"},
        {create<MenuIcon>(),
         "x y width height enabled visible printVisible fontFamily fontAlpha fontColor bold italic editable "
         "leftMargin rightMargin selectable mouseOverFontColor mouseOverFontAlpha decimalDigits background "
         "border "
         "borderAlpha borderSize cornerRadius backgroundAlpha backgroundColor borderColor mouseOverColor "
         "mouseOverAlpha icon direction iconFillMode selectedBorderColor selectedBorderAlpha targetColor "
         "invert"},
    };
    for (const auto& [component, keys] : cases) EXPECT_EQ(keysOf(component->propertyList()), keys) << keys;
    // Here the end of the list is enough, since it shows that a class puts its own rows behind
    // those it inherits.
    EXPECT_TRUE(keysOf(create<TextInput>().propertyList()).endsWith("decimalDigits signStyle"));
    EXPECT_TRUE(
        keysOf(create<VGroup>().propertyList()).endsWith("allowHorizontalOffRoll horizontalAlign gap"));
    EXPECT_TRUE(keysOf(create<Container>().propertyList())
                    .startsWith("x y width height title complex enabled visible printVisible printPageWidth "
                                "printPageHeight titleColor background"));
}

TEST_F(DesignTest, SomeComponentsEditTheirValuesTheirOwnWay) {
    auto& stepper = create<NumericStepper>();
    // Set before the rows are asked for, because the row for the value carries these limits into
    // the stepper that edits it.
    stepper.setArgs({{"minimum", -5}, {"maximum", 5}, {"stepSize", 0.5}});
    const ArrayList stepperRows = stepper.propertyList();
    // Colours are spelt in decimal: 6447714 is 0x626262 and 14803425 is 0xE1E1E1.
    EXPECT_EQ(
        spelt(stepperRows.getItemByField("label", "值")),
        "{label:'值',classPath:'NumericStepper',args:{valueField:'value',width:300,backgroundColor:6447714,"
        "fontColor:14803425,fontSize:13,dropListEnabled:false,minimum:-5,maximum:5,stepSize:0.5},"
        "propertiesGroup:'基本属性'}");
    EXPECT_TRUE(keysOf(stepperRows).endsWith("decimalDigits maximum minimum stepSize unit"));

    EXPECT_EQ(create<CheckBox>().propertyList().getItemByField("label", "值")["classPath"], "Switch");
    // An image's value is edited in a field with a button, so its row must bring the function that
    // the button calls.
    const Value pictureRow = create<Image>().propertyList().getItemByField("label", "值");
    EXPECT_EQ(pictureRow["classPath"], "Scan");
    EXPECT_TRUE(pictureRow["args"]["buttonClick"].isFunction());
    // Counted from 0, row 29 is the icon in the list of the test above. A row added before it
    // moves this index.
    EXPECT_TRUE(create<MenuIcon>().propertyList().getItemAt(29)["args"]["buttonClick"].isFunction());
}

TEST_F(DesignTest, ADescriptionKeepsWhatDiffersAndTheSizes) {
    auto& text = create<Text>();
    text.setArgs({prop::fontColor = 0x123456, prop::bold = true});
    // With false, the properties still at their defaults are left out, except position, sizes and
    // visibility, which always appear in this record. The colour 0x123456 is spelt 1193046.
    const Record changed = text.getArgs(false);
    // The position and the visibility have no unset state.
    EXPECT_EQ(
        spelt(changed),
        "{x:0,y:0,width:150,height:60,visible:true,borderSize:1,fontSize:27,fontColor:1193046,bold:true}");
    // With true there is an entry for each row but one. A description keeps the value beside the
    // args, not among them.
    EXPECT_EQ(text.getArgs(true).size(), text.propertyList().length() - 1);

    text.setArgs({prop::x = 5, prop::width = 80});
    // The width goes back to 150, and the colour and the bold are dropped, but the position is not
    // a default to return to: x stays 5.
    text.setAllDefault();
    EXPECT_EQ(spelt(text.getArgs(false)),
              "{x:5,y:0,width:150,height:60,visible:true,borderSize:1,fontSize:27}");
    EXPECT_EQ(text.x(), 5);
}

TEST_F(DesignTest, ChildrenAreDescribedAndBuiltInOrder) {
    auto& group = blankPage().build<VGroup>({prop::width = 300});
    group.build<Text>().setValue("一");
    group.build<Text>().setValue("二");
    Record description = group.getStoreData();
    // The group has no value of its own; the texts' values are found in their own descriptions.
    EXPECT_FALSE(description.has("value"));
    EXPECT_EQ(spelt(ArrayList(description["childComponents"]).getListByField("value")), "<'一','二'>");
    EXPECT_EQ(description["childComponents"][0]["classPath"], "Text");

    // A class path that leads to no class must not stop the rebuilding: two texts are expected,
    // the second still "二".
    ArrayList(description["childComponents"]).addItemAt(Record{{"classPath", "no.such.Component"}}, 1);
    auto& rebuilt = blankPage().build<VGroup>();
    // With both flags set, the rebuilt group and its texts come out at design level 1.
    rebuilt.setStoreData(description, true, true);
    app.settle();
    EXPECT_EQ(rebuilt.childrenOf<Text>().size(), 2U);
    EXPECT_EQ(rebuilt.childrenOf<Text>()[1]->getText(), "二");
    EXPECT_EQ(rebuilt.designMode(), 1);
    EXPECT_EQ(rebuilt.childrenOf<Text>()[0]->designMode(), 1);
    // The new group was built without a width, so the 300 can only come from the description.
    EXPECT_EQ(rebuilt.width(), 300);
    EXPECT_TRUE(app.shows("二"));
}

TEST_F(DesignTest, TheSelectionShowsWhatADragWouldDo) {
    UIComponent& box = selectOne();
    app.screenshot("design-selection");
    // The point lies 2 outside the box, where the outline runs. Half of 0x0000FF over white leaves
    // red and green at 127, or 0x7F, and blue at 0xFF.
    EXPECT_EQ(app.colorAt(box.localToGlobal({-2, 25})), 0x7F7FFFu) << "the outline, half blue on white";
    // The selected box takes no mouse input itself, so a press on it goes to the view, whose
    // handler starts the drag.
    EXPECT_FALSE(box.mouseEnabled());
    EXPECT_TRUE(box.inDesigner());

    // The box is 100 by 50. The last point is 2 below the right top corner and still counts as the
    // corner, not as the right edge.
    const std::pair<QPointF, const char*> zones[] = {
        {{0, 0}, "leftTop_rightBottom"},
        {{50, 0}, "vertical"},
        {{50, 25}, "move"},
        {{100, 25}, "horizontal"},
        {{0, 50}, "rightTop_leftBottom"},
        {{100, 2}, "rightTop_leftBottom"},
    };
    for (const auto& [point, cursor] : zones) {
        EXPECT_TRUE(box.designModeMouseMove(point));
        EXPECT_EQ(Cursor::cursor(), cursor) << point.x() << "," << point.y();
    }
    // Five outside the box is no longer on its edge, so the press is not taken.
    EXPECT_FALSE(box.designModeMouseDown({-5, 0}));
    EXPECT_FALSE(create<UIComponent>().designModeMouseDown({1, 1})) << "without a host";

    box.setDesignMode(0);
    EXPECT_TRUE(box.mouseEnabled());
    EXPECT_FALSE(box.inDesigner());
}

TEST_F(DesignTest, ADragOnAnEdgeResizesAndTellsTheHost) {
    UIComponent& box = selectOne();
    // On the right edge the 9 downwards are ignored, and the host is told just the property that
    // changed.
    dragFrom(box, {100, 25}, {40, 9});
    EXPECT_EQ(box.width(), 140);
    EXPECT_EQ(box.height(), 50);
    EXPECT_EQ(designer->told.last(), "{width:140}");
    EXPECT_EQ(Cursor::cursor(), "auto");
    EXPECT_EQ(designer->viewContent().numChildren(), 1) << "the proxy has gone";

    // The left edge moves and the right one stays at 340: the width falls from 140 to 20 while x
    // rises from 200 to 320.
    dragFrom(box, {0, 25}, {120, 0});
    EXPECT_EQ(box.width(), 20);
    EXPECT_EQ(box.x(), 320);
    dragFrom(box, {0, 25}, {1, 0});
    EXPECT_EQ(box.width(), 20) << "19 wide would be too narrow";
    // A refused resize must leave x alone too, or the box would shift by 1 without getting
    // narrower.
    EXPECT_EQ(box.x(), 320);

    // The box is 20 wide by now, so x = 10 is its middle and the drag moves it: 320 - 30 = 290 and
    // 300 + 100 = 400.
    dragFrom(box, {10, 25}, {-30, 100});
    EXPECT_EQ(box.position(), QPointF(290, 400));
    designer->selected.addItem(create<UIComponent>());
    dragFrom(box, {10, 25}, {10, 10});
    // With two selected, the offset goes to the host first and the position after it. The position
    // told is where the box would be, 290 + 10 and 400 + 10, while the box itself stays.
    EXPECT_EQ(designer->told.last(), "{x:300,y:410}");
    EXPECT_EQ(designer->told[designer->told.size() - 2], "all by {Tx:10,Ty:10}");
    EXPECT_EQ(box.position(), QPointF(290, 400)) << "the host moves all";
}

TEST_F(DesignTest, EachEdgeAndCornerResizesItsOwnWay) {
    // The side opposite the one dragged stays in place. From the left top corner by (10, 10), the
    // box starts at (210, 310) and shrinks to 90 by 40, so its far corner is still (300, 350). The
    // last row starts in the middle and moves the box without resizing it.
    const struct {
        QPointF from;
        QPointF by;
        QRectF after;
    } drags[] = {
        {{50, 50}, {7, 30}, {200, 300, 100, 80}},    {{50, 0}, {0, -20}, {200, 280, 100, 70}},
        {{100, 50}, {10, 20}, {200, 300, 110, 70}},  {{0, 0}, {10, 10}, {210, 310, 90, 40}},
        {{100, 0}, {10, 10}, {200, 310, 110, 40}},   {{0, 50}, {10, 10}, {210, 300, 90, 60}},
        {{50, 25}, {-30, 100}, {170, 400, 100, 50}},
    };
    for (const auto& [from, by, after] : drags) {
        // A new box for each row, so the numbers always start from 100 by 50 at (200, 300).
        UIComponent& box = selectOne();
        dragFrom(box, from, by);
        EXPECT_EQ(QRectF(box.position(), QSizeF(box.width(), box.height())), after)
            << from.x() << "," << from.y();
    }
}

TEST_F(DesignTest, ALevelReachesTheChildrenAndAnEditedValueReachesTheHost) {
    auto& group = blankPage().build<VGroup>({prop::width = 300});
    Text& text = group.build<Text>();
    // Pairs of the group's level and the one its child gets: 3 and 2 both give 4, while 1 and 0
    // are passed on as they are. At 1 and 2 the children take no mouse input.
    const std::pair<int, int> levels[] = {{3, 4}, {2, 4}, {1, 1}, {0, 0}};
    for (const auto& [level, childLevel] : levels) {
        group.setDesignMode(level);
        EXPECT_EQ(text.designMode(), childLevel) << level;
        EXPECT_EQ(group.mouseChildren(), level != 1 && level != 2) << level;
    }

    designer = create<TestDesigner>(group);
    text.setDesign(designer.get());
    text.setDesignMode(2);
    text.setValue("静");
    EXPECT_TRUE(designer->told.isEmpty()) << "below level 3 the host is not told";

    text.setDesignMode(3);
    // All four properties are applied, but the host hears of the value alone.
    text.designModePropertyChange(Record{{"value", "新"}, {"height", 80}, {"y", 7}, {"fontColor", 0x123456}});
    EXPECT_EQ(designer->told, QStringList{"{value:'新'}"});
    EXPECT_EQ(text.getText(), "新");
    EXPECT_EQ(QRectF(text.position(), QSizeF(text.width(), text.height())), QRectF(0, 7, 150, 80));
    EXPECT_EQ(text.fontColor(), 0x123456u);
}

TEST_F(DesignTest, ATallContainerPrintsInPages) {
    // Five texts of 100 are more than the list's height of 200 and more than one printed page of
    // 200, so printing has to go beyond the visible part.
    auto& list = blankPage().build<VGroup>({prop::width = 300, prop::height = 200, {"printPageHeight", 200}});
    for (int at = 0; at < 5; ++at) {
        // The text "1" is the one marked as not to be printed.
        list.build<Text>({prop::height = 100, {"printVisible", at != 1}}).setValue(QString::number(at));
    }
    QStringList printing;
    list.getContent().setBeginPrintEvent([&] { printing.append("begin"); });
    // Set on the text that is not printed: its end event comes all the same, after the content's
    // begin event.
    list.childrenOf<Text>()[1]->setEndPrintEvent(
        [&](Text& text) { printing.append(text.getText() + " end"); });
    // The layout has to be finished before printing, since the pages are cut from it.
    app.settle();

    list.print();
    EXPECT_EQ(app.host().printer().pages.size(), 3U);
    EXPECT_EQ(printing, (QStringList{"begin", "1 end"}));
    EXPECT_TRUE(list.childrenOf<Text>()[1]->visible()) << "visible again";
    EXPECT_TRUE(list.mouseChildren());

    Print job;
    ASSERT_TRUE(job.start());
    // Given a job that is already started, the list adds a single page to it instead of three, and
    // nothing is sent until the caller does so: 3 + 1 = 4.
    list.print(&job);
    job.send();
    EXPECT_EQ(app.host().printer().pages.size(), 4U);

    // A printer that cannot start must end in a message to the user.
    app.host().printer().available = false;
    list.print();
    EXPECT_TRUE(app.dismissAlert("打印机无法启动!"));
}

}  // namespace
}  // namespace kelo

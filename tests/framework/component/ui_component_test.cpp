#include "framework/component/ui_component.h"

#include "framework/array_list.h"
#include "framework/component/drag_manager.h"
#include "framework/component/label.h"
#include "framework/component/v_group.h"
#include "framework/reflect/component_source.h"
#include "framework/reflect/describe.h"
#include "framework/reflect/reflect.h"
#include "framework/system/config.h"
#include "platform/value/json.h"
#include "support/framework/framework_test.h"

namespace kelo {
namespace {

class Component : public test::FrameworkTest {
protected:
    UIComponent& box(UIComponent& parent, const QRectF& rect, const QString& logsTapAs = {}) {
        auto& child = parent.build<UIComponent>({prop::x = rect.x(), prop::y = rect.y(),
                                                 prop::width = rect.width(), prop::height = rect.height()});
        if (!logsTapAs.isEmpty()) child.setClick([this, logsTapAs] { log.append(logsTapAs); });
        return child;
    }

    QStringList log;
};

TEST_F(Component, AnUnsetSizeStaysUnsetAtItsDefault) {
    UIComponent component;
    EXPECT_FALSE(component.sizeChange(150, kNaN));
    EXPECT_TRUE(component.isDefault("width"));
    EXPECT_TRUE(component.sizeChange(-5, 20));
    EXPECT_EQ(component.width(), 0);
    EXPECT_TRUE(component.sizeChange(kNaN, kNaN));
    EXPECT_EQ(component.height(), Theme::componentHeight);
}

TEST_F(Component, TheSkinFramesItsFillWithItsBorderOrALineOfTheFillsColour) {
    const double high = Theme::componentHeight;
    // the skin's settings; where its line reaches: a line w wide round a box inset by w / 2 rounded down
    const std::pair<Args, QRectF> skins[] = {
        {{}, {-0.5, -0.5, 150, high}},
        {{prop::border = true, prop::borderSize = 3}, {-0.5, -0.5, 150, high}},
        {{prop::border = true, prop::borderSize = 2}, {0, 0, 150, high}},
        {{prop::background = false, prop::border = false}, {}},
    };
    for (const auto& [args, reach] : skins) {
        UIComponent& skin = blankPage().build<UIComponent>(args);
        EXPECT_EQ(skin.graphics().bounds(), reach) << reach.x();
    }

    // On the screen the line and the fill are one, even where they are see-through, and within the box.
    UIComponent& veil =
        blankPage().build<UIComponent>({prop::x = 20, prop::y = 20, prop::height = 60,
                                        prop::backgroundColor = 0, prop::backgroundAlpha = 0.5});
    veil.setCornerRadius(10);
    veil.drawSkin();
    const Color inside = app.colorAt({95, 50});
    for (const QPointF edge : {QPointF(20, 50), QPointF(169, 50), QPointF(95, 20), QPointF(95, 79)})
        EXPECT_EQ(app.colorAt(edge), inside) << edge.x() << "," << edge.y();
    for (const QPointF beside : {QPointF(19, 50), QPointF(170, 50), QPointF(95, 19), QPointF(95, 80)})
        EXPECT_EQ(app.colorAt(beside), 0xFFFFFF) << beside.x() << "," << beside.y();
}

TEST_F(Component, PropertiesAreReachedByName) {
    VGroup group;
    group.setArgs({{"gap", "12"},
                   {"unknown", 1},
                   {"verticalScrollPosition", 9},
                   {"horizontalAlign", "right"},
                   {"cornerRadius", Array{10, "x", 3}},
                   {"x", 7},
                   {"doubleClickEnabled", true}});
    EXPECT_EQ(group.gap(), 12);
    EXPECT_EQ(group.getProperty("doubleClickEnabled"), false) << "components never take double clicks";
    EXPECT_EQ(group.horizontalAlign(), HAlign::Right);
    EXPECT_EQ(group.getProperty("cornerRadius").toString(), "10,0,3,0");
    EXPECT_EQ(group.getProperty("width"), 400) << "the subclass's default";

    group.setDefault("horizontalAlign");
    group.setDefault("x");
    EXPECT_EQ(group.getProperty("horizontalAlign"), "left");
    EXPECT_EQ(group.x(), 0);
}

TEST_F(Component, HandlersRunInAllTheirForms) {
    struct Actions {};
    static const ClassInfo actions =
        Describe<Actions>("test.Actions").staticFunction("echo", [](UIComponent&, const Value& second) {
            return second;
        });
    Reflect::add(actions);
    UIComponent component;

    EXPECT_EQ(component.executeEvent("test.Actions.echo", 5), 5);
    EXPECT_EQ(component.executeExternalEvent("test.Actions.echo", 6), 6);
    EXPECT_TRUE(component.executeEvent("test.Missing.echo", 5).isNull());
    EXPECT_TRUE(component.executeEvent([](UIComponent&, int, int, int) { return 1; }).isNull());
    component.executeExternalEvent("refresh");
    EXPECT_TRUE(component.graphics().isEmpty());
    component.executeEvent("refresh");
    EXPECT_FALSE(component.graphics().isEmpty());
}

TEST_F(Component, WalksVisitAContainersChildrenOnlyAndMayRemoveThem) {
    auto& group = blankPage().build<VGroup>({prop::backgroundImage = "images/tip.png"});
    group.addChildToSuper(create<UIComponent>());
    for (const char* name : {"a", "b", "c", "d"}) group.build<UIComponent>({prop::name = name});
    const auto names = [&](auto walk, const Handler& visit) {
        log.clear();
        (group.*walk)(visit);
        return log;
    };
    const Handler withIndex = [&](UIComponent& child, int index) {
        log.append(child.name() + QString::number(index));
    };
    const Handler withThree = [&](UIComponent& child, const Value& second, const Value& third) {
        log.append(child.name() + second.toString() + third.toString());
    };
    EXPECT_EQ(names(&UIComponent::loopExecute, withIndex), (QStringList{"d3", "c2", "b1", "a0"}));
    EXPECT_EQ(names(&UIComponent::loopExecute2, withIndex), (QStringList{"a0", "b1", "c2", "d3"}));
    EXPECT_EQ(names(&UIComponent::loopExecute2, withThree), (QStringList{"a", "b", "c", "d"}));

    group.clearChildrenFromTo(2, 2);
    EXPECT_EQ(group.numChildren(), 4);
    UIComponent& b = group.componentAt(1);
    group.clearChildrenFromTo(1, 3);
    EXPECT_EQ(names(&UIComponent::loopExecute2, withIndex), (QStringList{"a0", "d1"}));
    EXPECT_TRUE(b.isDestroyed());
    EXPECT_EQ(b.parent(), nullptr);
    group.clearChildren();
    EXPECT_EQ(group.numChildren(), 0);
    EXPECT_EQ(group.ownChildren().size(), 4u) << "the picture, the content, the bar and the fixed layer stay";
}

TEST_F(Component, ClassPathsHaveAShortForm) {
    const std::pair<QString, QString> cases[] = {
        {"Text", "kelo.framework.component.Text"},
        {".slider.SliderThumb", "kelo.framework.component.slider.SliderThumb"},
        {".w.Step", "kelo.framework.component.workflow.Step"},
        {".wheel.Row", "kelo.framework.component.wheel.Row"},
        {"kelo.yumo.index.Index", "kelo.yumo.index.Index"}};
    for (const auto& [brief, full] : cases) {
        EXPECT_EQ(Reflect::formatClassPath(brief), full);
        EXPECT_EQ(Reflect::unformatClassPath(full), brief);
        EXPECT_TRUE(Reflect::equals(brief, full));
    }

    UIComponent& page = blankPage();
    for (const Value& path : Array{"0", "", 12, "no.Such", "VGroup"}) {
        Reflect::newInstance(path, [&](platform::Object* made) { log.append(made ? "made" : "null"); }, &page,
                             false, {prop::gap = 4});
    }
    EXPECT_EQ(log, (QStringList{"null", "null", "null", "null", "made"}));
    EXPECT_EQ(app.find<VGroup>().gap(), 4);
}

TEST_F(Component, ReflectAnswersWhatThePathNamesEvenBesideComponents) {
    UIComponent& page = blankPage();
    EXPECT_EQ(Reflect::reflect(page), &page);
    EXPECT_NE(dynamic_cast<Config*>(Reflect::reflect("kelo.framework.system.Config")), nullptr);
    EXPECT_NE(dynamic_cast<Label*>(Reflect::reflect("Label")), nullptr);
    EXPECT_EQ(Reflect::reflect<UIComponent>("kelo.framework.system.Config"), nullptr)
        << "where only a component fits";
    for (const ComponentSource& nothing :
         {ComponentSource(), ComponentSource(""), ComponentSource("no.Such")}) {
        EXPECT_EQ(Reflect::reflect(nothing), nullptr);
    }
}

TEST_F(Component, ATapClimbsUntilItIsStopped) {
    UIComponent& row = box(blankPage(), {0, 0, 400, 100}, "row");
    box(row, {0, 0, 100, 100}, "left");
    box(row, {100, 0, 100, 100}).setClick([](UIComponent&, PointerEvent& event) { event.stopPropagation(); });
    box(row, {200, 0, 100, 100}, "disabled").setEnabled(false);

    for (const double x : {50, 150, 250}) app.tapAt({x, 50});
    EXPECT_EQ(log, (QStringList{"left", "row", "row"}));

    log.clear();
    app.drag({90, 50}, {260, 0});
    EXPECT_TRUE(log.isEmpty()) << "leaving one child cancels the row's tap";
}

TEST_F(Component, AComponentListensOnlyForTheTypesThatHaveAHandler) {
    struct Probe : UIComponent {
        using UIComponent::listensTo;
    };
    auto& probe = blankPage().build<Probe>();
    const auto listening = [&] {
        QStringList types;
        for (const auto& [type, name] : {std::pair{EventType::MouseDown, "mouseDown"},
                                         {EventType::TouchBegin, "touchBegin"},
                                         {EventType::TouchEnd, "touchEnd"},
                                         {EventType::TouchOut, "touchOut"}}) {
            if (probe.listensTo(type)) types.append(name);
        }
        return types.join(' ');
    };
    EXPECT_EQ(listening(), "");
    probe.setMouseDown([] {});
    EXPECT_EQ(listening(), "mouseDown");
    probe.setMouseDown({});
    probe.setClick([] {});
    EXPECT_EQ(listening(), "touchBegin touchEnd touchOut");
    probe.setTouchBegin([] {});
    probe.setClick({});
    EXPECT_EQ(listening(), "touchBegin") << "the user's own handler keeps it";

    probe.destory();
    EXPECT_EQ(listening(), "");
    EXPECT_TRUE(probe.touchBegin()) << "the property still answers what was set";
}

TEST_F(Component, ThePressLookLastsUntilTheFingerLeaves) {
    UIComponent& button = box(blankPage(), {0, 0, 100, 100}, "tap");
    button.setArgs({prop::mouseOverColor = 0xFF0000, prop::mouseOverrideEffect = true});
    app.press({50, 50});
    EXPECT_EQ(app.colorAt({50, 50}), 0xFF0000);
    app.moveBy({100, 0});
    EXPECT_EQ(app.colorAt({50, 50}), 0xFFFFFF);
    app.moveBy({-100, 0});
    app.release();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Component, AHandlerMayTearDownItsOwnPageOrThrow) {
    UIComponent& page = blankPage();
    page.setClick([this] { log.append("page"); });
    UIComponent& row = box(page, {0, 0, 400, 100});
    box(row, {0, 0, 100, 100}).setClick([] { throw Error("on purpose"); });
    box(row, {100, 0, 100, 100}).setClick([&] { page.clearChildren(); });
    const Weak<UIComponent> weakRow = row;

    app.expectErrors(1);
    app.tapAt({50, 50});
    app.tapAt({150, 50});
    EXPECT_EQ(log, (QStringList{"page", "page"}));
    EXPECT_FALSE(weakRow);
}

TEST_F(Component, ADragStaysInsideItsParentDropsAndPausesInput) {
    UIComponent& area = box(blankPage(), {0, 0, 400, 400});
    UIComponent& bin = box(area, {300, 0, 100, 400}, "tap");
    bin.setDragDrop([this] { log.append("drop"); });
    UIComponent& token = box(area, {0, 0, 50, 50});
    token.setArgs({prop::autoDrag = true, prop::dropEnabled = true, prop::dragEnd = [&] {
                       log.append(DragManager::currentDragTarget() == &token ? "end" : "?");
                   }});

    app.press({10, 10});
    app.moveBy({380, 100});
    app.stage().finger().release({390, 110});
    EXPECT_EQ(token.position(), QPointF(350, 100));

    app.tapAt({350, 300});
    EXPECT_EQ(log, (QStringList{"drop", "end"})) << "the tap falls into the pause";
    app.tapAt({350, 300});
    EXPECT_EQ(log.last(), "tap");
}

class Values : public Component {
protected:
    Values() : form(blankPage().build<VGroup>()) {
        form.build<Label>({prop::valueField = "name", prop::required = true});
        form.build<Label>({prop::valueField = "phone", prop::reg = "integer"});
        form.build<VGroup>({prop::valueField = "addr"}).build<Label>({prop::valueField = "city"});
    }

    VGroup& form;
};

TEST_F(Values, AreSpreadAndGatheredFlatOrNested) {
    form.setValue(Record{{"name", "豆豆"}, {"phone", 13800138000.0}, {"addr.city", "武汉"}});
    form.setValue(Record{{"name", "朵朵"}});

    const Value own = Record{{"id", 1}};
    EXPECT_EQ(form.getValue(own), own);
    EXPECT_EQ(platform::json::stringify(own),
              R"({"id":1,"addr.city":"武汉","phone":"13800138000","name":"朵朵"})");
    EXPECT_EQ(form.getValue(nullptr, false)["addr"]["city"], "武汉");

    form.setValue(Record{{"addr", Record{{"city", "上海"}}}}, false);
    EXPECT_EQ(form.getComponentValue("addr.city"), "上海");
    EXPECT_EQ(form.getComponent("addr.street"), nullptr);
    EXPECT_EQ(form.getAllHasValueFieldComponent().keys(), (QStringList{"addr.city", "phone", "name"}));

    form.setValue(nullptr);
    EXPECT_EQ(form.getComponentValue("name"), "");
}

TEST_F(Values, AChangeClimbsUnlessItIsMuted) {
    form.setChange([this](VGroup&, Label& leaf) { log.append("form:" + leaf.valueField()); });
    form.getComponent("name")->setChange([this] { log.append("name"); });

    form.setValue(Record{{"name", "a"}, {"addr.city", "b"}});
    form.setValueWithOutChange(Record{{"name", "c"}});
    form.getComponent("addr")->setBubble(false);
    form.setComponentValue("addr.city", "d");
    form.setComponentValue("phone", 1);
    EXPECT_EQ(log, (QStringList{"form:city", "name", "form:name", "name", "form:phone"}));
}

TEST_F(Values, ValidationShowsTheFirstFailureOnly) {
    form.setComponentValue("phone", "12a");
    EXPECT_FALSE(form.validate());
    app.dismissAlert("name不允许为空！");
    EXPECT_EQ(app.alertText(), "");

    form.setComponentValue("name", 0);
    EXPECT_FALSE(form.validate());
    app.dismissAlert("不是一个整数！");

    form.setComponentValue("phone", "");
    EXPECT_TRUE(form.validate());
}

}  // namespace
}  // namespace kelo

/*
 * Drives the root of the user interface through a simulated app: the scaled style, the stacks of
 * pages, and the pop-ups, windows, messages and spinner that lie over them. Tests open a layer
 * through its static functions, send taps, keys, drags or resizes through `app`, then read back
 * positions, texts or the layer's current content. Callbacks append to the shared `log`, so one
 * comparison shows both that they ran and how often. Unless a test changes it, the screen is 720
 * by 1280, and the expected coordinates follow from that.
 */
#include <optional>

#include "framework/component/drag_manager.h"
#include "framework/component/label.h"
#include "framework/component/page.h"
#include "framework/component/text.h"
#include "framework/system/alert.h"
#include "framework/system/alert_box.h"
#include "framework/system/application.h"
#include "framework/system/applications.h"
#include "framework/system/busy.h"
#include "framework/system/cursor.h"
#include "framework/system/kelo_system.h"
#include "framework/system/pop_up.h"
#include "framework/system/pop_up_window.h"
#include "framework/system/web_hosting.h"
#include "platform/display/stage.h"
#include "support/framework/framework_test.h"

namespace kelo {
namespace {

class Shell : public test::FrameworkTest {
protected:
    static UIComponent& panel(double width = 300, double height = 400) {
        auto& component = create<UIComponent>();
        component.setSize(width, height);
        component.setBackgroundColor(0xFFE0B0);
        component.refresh();
        return component;
    }

    QStringList log;
};

// The font is 27 on a screen 720 wide, so a start at 1080 gives 40 and one at 640 gives 24. The
// resize after the first start must leave the sizes alone, though the screen width changes.
TEST_F(Shell, TheStyleIsScaledOnceAtStart) {
    app.start({1080, 1920});
    app.resize({150, 900});
    EXPECT_EQ(screenWidth(), 200);
    EXPECT_EQ((QList{Theme::fontSize_small, Theme::fontSize, Theme::fontSize_big}), (QList{34, 40, 46}));
    EXPECT_EQ((QList{Theme::componentHeight, Theme::borderSize, Theme::cornerRadius}),
              (QList{90.0, 2.0, 7.5}));

    EXPECT_DOUBLE_EQ(Theme::dpi, 1.5 * 180 / 25.4) << "the bars grow with their texts";
    app.start({480, 854});
    EXPECT_DOUBLE_EQ(Theme::dpi, 180 / 25.4 * 480 / 720) << "and shrink with them";

    app.pretendToBe("iPhone OS 16");
    app.start({640, 1136});
    EXPECT_EQ(Theme::fontSize, 24);
    EXPECT_EQ(Theme::borderSize, 1);
    EXPECT_EQ(Theme::fontFamily, "Heiti SC");
}

// The fixture has already built the root and its layers, so a second instance throws instead of
// taking over from the first.
TEST_F(Shell, SingletonsRefuseASecondInstance) {
    EXPECT_THROW(create<KeloSystem>(), Error);
    EXPECT_THROW(create<Applications>(), Error);
    EXPECT_THROW(create<PopUp>(), Error);
    EXPECT_THROW(create<DragManager>(), Error);
}

// A later child lies above an earlier one, so these indices decide what covers what: a message
// lies over a window, the spinner over both.
TEST_F(Shell, TheRootHoldsItsSixLayersFromTheBottomUp) {
    const KeloSystem& root = KeloSystem::current();
    const std::vector<const UIComponent*> layers{root.apps(),  root.popupwin(), root.popup(),
                                                 root.alert(), root.busy(),     root.dragManager()};
    EXPECT_EQ(layers[0], &Applications::current());
    EXPECT_EQ(layers[1], &PopUpWindow::global());
    for (int index = 0; index < static_cast<int>(layers.size()); ++index) {
        ASSERT_NE(layers[index], nullptr);
        EXPECT_EQ(root.getChildIndex(*layers[index]), index);
    }
}

TEST_F(Shell, StacksAreNamedShownOneAtATimeAndUnwound) {
    Application& untitled = Application::open(create<Page>());
    UIComponent& first = panel();
    first.setTitle("首页");
    Application& home = Application::open(first);
    UIComponent& twin = panel();
    twin.setTitle("首页");
    Application::open(twin);
    EXPECT_EQ(untitled.name(), "2");
    EXPECT_EQ(Application::getApp("首页"), &home);

    home.show();
    EXPECT_EQ(app.findAll<Application>(), std::vector{&home});
    // With the first page the stack now holds five. back() leaves four, backTo(3) finds index 3
    // already on top, and backTo(1) keeps indices 0 and 1, hence the two children.
    for (int pages = 0; pages < 4; ++pages)
        open(create<Page>()).setBeforeBack([this] { log.append("beforeBack"); });
    home.back();
    home.backTo(3);
    home.backTo(1);
    EXPECT_EQ(home.numChildren(), 2);
    EXPECT_TRUE(home.getLastChild()->visible());
    home.close();
    // Four pages carry the callback, but just the one removed by back() ran it; backTo() and
    // close() drop pages without it.
    EXPECT_EQ(log, QStringList{"beforeBack"});
    EXPECT_FALSE(app.back()) << "no stack is on screen";
}

TEST_F(Shell, TheBackKeyClosesFromTheTopDown) {
    blankPage();
    blankPage();
    PopUpWindow::show(panel(), true, "modal");
    PopUp::show(panel(100, 100));
    Busy::global().show();
    // Tells whether a pop-up is open, whether a window is open, and how many pages the stack
    // holds.
    const auto state = [] {
        return QList<int>{PopUp::currentPop() != nullptr, PopUpWindow::global().currentPop() != nullptr,
                          Application::current()->numChildren()};
    };

    EXPECT_TRUE(app.back());
    EXPECT_EQ(state(), (QList{1, 1, 2}));
    app.screenshot("framework-layers");
    Busy::global().close();
    // While the spinner turned, it took the key and nothing closed. Now each press removes one
    // thing: the pop-up, the window, then the upper page. The last page stays, so a further press
    // returns false.
    for (const QList<int>& expected : {QList{0, 1, 2}, QList{0, 0, 2}, QList{0, 0, 1}}) {
        EXPECT_TRUE(app.back());
        EXPECT_EQ(state(), expected);
    }
    EXPECT_FALSE(app.back());
}

// The first message's callback opens a third while the second is waiting. The third is shown
// before the second, so what an answer brings up follows that answer directly.
TEST_F(Shell, MessagesQueueBehindThoseThatACallbackOpens) {
    openTitled("提示", panel());
    Alert::show("有新的版本1.0.5，是否要更新？", [](const QString& button) { Alert::show("按了" + button); },
                {"放弃", "更新"});
    Alert::show("第二条", [this] { log.append("second"); });
    app.settle();
    app.screenshot("framework-alert");
    EXPECT_EQ(test::screenRect(app.find<AlertBox>()), QRectF(160, 480.7, 400, 318.6)) << "two lines";

    // Neither a tap beside the box nor the back key answers a message, so the box is still there
    // to be measured.
    app.tapAt({10, 1000});
    app.back();
    app.resize({1000, 800});
    // The box is centred anew: (1000 - 400) / 2 is 300 and (800 - 318.6) / 2 is 240.7.
    EXPECT_EQ(app.find<AlertBox>().position(), QPointF(300, 240.7));
    EXPECT_EQ(app.around<Label>("有新的版本1.0.5，是否要更新？").fontSize(), 32) << "sizes stay as at start";
    EXPECT_EQ(app.around<Label>("更新").fontSize(), 35);
    EXPECT_EQ(Theme::fontSize, 27);

    app.tap("更新");
    app.dismissAlert("按了更新");
    app.dismissAlert("第二条");
    EXPECT_EQ(log, QStringList{"second"});
    // Whole widths and the gaps of 1 between them fill the box exactly: 200 + 1 + 199 and 133 + 1
    // + 132 + 1 + 133 are both 400.
    EXPECT_EQ(alertButtonWidths(400, 2, 1), (std::vector{200, 199}));
    EXPECT_EQ(alertButtonWidths(400, 3, 1), (std::vector{133, 132, 133}));
}

// Calls to show() aren't counted: after two of them, a single close() ends the spinner.
TEST_F(Shell, TheSpinnerTurnsAndBlocksUntilAnyClose) {
    blankPage().setClick([this] { log.append("tap"); });
    Busy::global().show();
    Busy::global().show();
    const QImage before = app.frame();
    app.wait(100);
    EXPECT_NE(app.frame(), before);
    app.tapAt({10, 10});
    EXPECT_TRUE(log.isEmpty());

    Busy::global().close();
    // This frame paints the spinner's removal. If the stage still needed painting a second later,
    // the spinner would be turning unseen.
    app.frame();
    app.wait(1000);
    EXPECT_FALSE(app.stage().needsPaint());
}

TEST_F(Shell, TheSpinnersTextTakesAStoredDescription) {
    Text model;
    model.setValue("正在加载");
    Busy::global().setTextStoreData(model.getStoreData());
    Busy::global().show(Busy::kDotColor, true);
    EXPECT_TRUE(app.shows("正在加载"));
    Busy::global().close();
}

TEST_F(Shell, APopUpGoesBelowItsReferenceWhereThereIsRoom) {
    app.resize({720, 960});
    UIComponent& reference = blankPage().build<UIComponent>({prop::width = 100, prop::height = 50});
    // Below the first anchor the panel would end at 700 + 50 + 400 = 1150, past the screen's 960,
    // so it goes above, at 700 - 400 = 300. Its x becomes 410, which leaves 10 at the right. The
    // second has room below, at 100 + 50 = 150, and its x of -20 is raised to 0.
    const std::pair<QPointF, QPointF> cases[] = {{{600, 700}, {410, 300}}, {{-20, 100}, {0, 150}}};
    for (const auto& [anchor, expected] : cases) {
        reference.moveTo(anchor.x(), anchor.y());
        PopUp::show(panel(), &reference);
        EXPECT_EQ(PopUp::currentPop()->position(), expected);
    }
    EXPECT_FALSE(PopUp::close(&reference));
    // The pop-up covers x from 0 to 300 and y from 150 to 550, so the first tap lands inside and
    // the second outside, which closes it.
    app.tapAt({100, 200});
    EXPECT_NE(PopUp::currentPop(), nullptr);
    app.tapAt({600, 200});
    EXPECT_EQ(PopUp::currentPop(), nullptr);
}

// The callback runs while its pop-up is still the current one, and it may call PopUp again. The
// inner close() must not run the callback a second time, and the outer one must spare the pop-up
// that was shown meanwhile.
TEST_F(Shell, DisappearMayCloseAgainOrShowAnotherPopUp) {
    const Ref<UIComponent> first = panel();
    const Ref<UIComponent> second = panel();
    first->setDisappear([&](UIComponent& self) {
        log.append(PopUp::currentPop() == &self ? "current" : "forgotten");
        PopUp::close();
        PopUp::show(*second);
    });
    PopUp::show(*first);
    PopUp::close();

    EXPECT_EQ(log, QStringList{"current"});
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_TRUE(second->isShown());
    EXPECT_EQ(PopUp::currentPop(), second.get());
}

TEST_F(Shell, AWindowIsDraggedByItsStripAndClosedByItsVeil) {
    const Ref<UIComponent> window = panel();
    PopUpWindow::show(*window);
    // The centred window starts at (210, 440), so the drag begins 10 below its top edge. Moving by
    // (-100, 60) brings it to (110, 500).
    app.drag({300, 450}, {-100, 60});
    EXPECT_EQ(window->position(), QPointF(110, 500));
    app.tapAt({700, 20});
    EXPECT_TRUE(window->isDestroyed());

    PopUpWindow::show(panel(), true, "modal-transparent");
    app.tapAt({700, 20});
    EXPECT_EQ(app.colorAt({700, 20}), 0xFFFFFF);
    EXPECT_NE(PopUpWindow::global().currentPop(), nullptr);
}

TEST_F(Shell, APopUpThatCoversTheScreenFollowsItsSize) {
    blankPage();
    UIComponent& cover = panel(720, 1280);
    PopUp::show(cover);
    app.resize({720, 1000});
    EXPECT_EQ(test::screenRect(cover), QRectF(0, 0, 720, 1000));
    // As wide as the screen but not as high, the picker isn't stretched, even though it touched
    // the bottom edge at 1000.
    UIComponent& picker = panel(720, 300);
    picker.moveTo(0, 700);
    PopUp::show(picker);
    app.resize({720, 1280});
    EXPECT_EQ(test::screenRect(picker), QRectF(0, 700, 720, 300)) << "one that covers a part keeps its size";
}

TEST_F(Shell, AWindowWithoutAVeilLetsTapsThrough) {
    blankPage().setClick([this] { log.append("page"); });
    PopUpWindow::show(panel(), true, "none");
    app.tapAt({700, 20});
    EXPECT_EQ(log, QStringList{"page"});
    EXPECT_NE(PopUpWindow::global().currentPop(), nullptr);
}

// Keys go where taps go: a layer whose veil takes the taps takes the keys from the field beneath, which has
// them back once the layer closes; a field of the layer's own takes them meanwhile.
TEST_F(Shell, AModalLayerTakesTheKeysFromTheFieldBeneathUntilItCloses) {
    const auto field = [](UIComponent& parent) -> Text& {
        Text& text = parent.build<Text>({prop::editable = true, prop::width = 300, prop::height = 60});
        text.moveTo(10, 10);
        return text;
    };
    Text& beneath = field(blankPage());
    app.typeInto(beneath, "-");
    struct Layer {
        const char* name;
        std::function<void()> open, close;
        bool takesKeys;
    };
    const Layer layers[] = {
        {"pop-up", [] { PopUp::show(panel(100, 100)); }, [] { PopUp::close(); }, true},
        {"window", [] { PopUpWindow::show(panel()); }, [] { PopUpWindow::close(); }, true},
        {"message", [] { Alert::show("!"); }, [this] { app.dismissAlert("!"); }, true},
        {"veilless window", [] { PopUpWindow::show(panel(), true, "none"); }, [] { PopUpWindow::close(); },
         false},
        {"spinner", [] { Busy::global().show(); }, [] { Busy::global().close(); }, false},
    };
    QString typed = "-";
    // An x is typed while a layer is open and a y once it has closed. The text is -yyy after the
    // first three layers, -yyyxy after the window without a veil, and -yyyxyxy after the spinner,
    // which leaves the keys alone though it blocks taps.
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.name);
        layer.open();
        app.type("x");
        if (!layer.takesKeys) typed += "x";
        EXPECT_EQ(beneath.getText(), typed);
        layer.close();
        app.type("y");
        EXPECT_EQ(beneath.getText(), typed += "y");
    }

    UIComponent& window = panel();
    Text& own = field(window);
    PopUpWindow::show(window);
    app.typeInto(own, "in");
    Alert::show("!");
    app.type("x");
    app.dismissAlert("!");
    app.type("!");
    EXPECT_EQ(own.getText(), "in!");
}

// A line more makes the box a line taller, and the text keeps the margins of one line above and below it.
TEST_F(Shell, AMessageOfSeveralLinesGrowsItsBoxWhichStaysCentred) {
    blankPage();
    const QString messages[] = {"设置成功！", "有新的版本1.0.5，是否要更新？",
                                "提前结束任务可获得一半的任务成长值,您的孩子已经学会了吗？"};
    std::optional<double> oneLineMargin;
    for (int lines = 1; lines <= 3; ++lines) {
        const QString& text = messages[lines - 1];
        Alert::show(text, {}, {"取消", "提前结束"});
        app.settle();
        app.screenshot(QString("framework-alert-%1-lines").arg(lines));
        const Label& message = app.around<Label>(text);
        ASSERT_EQ(message.numLines(), lines);
        const platform::TextField& field = message.textField();
        const QRectF shown = field.shownTextBounds().translated(field.localToGlobal({0, 0}));
        const QRectF area = test::screenRect(message);
        const double above = shown.top() - area.top();
        if (!oneLineMargin) oneLineMargin = above;
        EXPECT_NEAR(above, *oneLineMargin, 0.01) << lines << " lines";
        EXPECT_NEAR(area.bottom() - shown.bottom(), *oneLineMargin, 0.01) << lines << " lines";

        const QRectF box = test::screenRect(app.find<AlertBox>());
        // Above the message lie 96, below it the rule of 1 and the buttons of 90. One line makes
        // the message 90 high and the box 277; each further line adds 1.3 * 32 = 41.6, so two give
        // 318.6 and three 360.2.
        EXPECT_DOUBLE_EQ(box.height(), 96 + message.height() + 90 + 1);
        EXPECT_DOUBLE_EQ(box.height(), 277 + (lines - 1) * 1.3 * 32)
            << "each line is 1.3 times its font high";
        EXPECT_EQ(box.width(), 400);
        EXPECT_DOUBLE_EQ(box.center().x(), 360);
        EXPECT_DOUBLE_EQ(box.center().y(), 640);
        const QRectF button = test::screenRect(app.around<Label>("提前结束"));
        EXPECT_EQ(button.height(), 90);
        EXPECT_DOUBLE_EQ(button.bottom(), box.bottom());
        EXPECT_DOUBLE_EQ(area.bottom() + 1, button.top()) << "the rule lies between them";
        app.tap("取消");
    }
    // Equal margins could also be no margins, so the first one needs a lower limit of its own.
    EXPECT_GT(*oneLineMargin, 20);
}

// The buttons are the only way out of a message box, so a message too long for the screen shows what fits.
TEST_F(Shell, AMessageTooLongForTheScreenLeavesItsButtonsInSight) {
    blankPage();
    const QString text = "网络错误：" + QString("请稍后再试").repeated(100);
    Alert::show(text, [this](const QString& label) { log.append(label); }, {"取消", "重试"});
    app.settle();
    app.screenshot("framework-alert-too-long");
    const QRectF box = test::screenRect(app.find<AlertBox>());
    EXPECT_GE(box.top(), 0);
    EXPECT_LE(box.bottom(), 1280);
    EXPECT_DOUBLE_EQ(box.center().y(), 640);
    EXPECT_TRUE(app.showsPart("网络错误：请稍后再试")) << "the message shows from its start";
    app.tap("重试");
    EXPECT_EQ(log, QStringList{"重试"});
    EXPECT_EQ(app.alertText(), "");
}

// The caller keeps the window: on leaving full screen it has its old width back and isn't
// destroyed, so the second pass can show the same one again.
TEST_F(Shell, AFullScreenWindowIsHandedBackOnce) {
    const Ref<UIComponent> window = panel();
    // After the back key the stage is told to leave full screen as well, and the exit callback
    // must still have run just once.
    for (const bool byBackKey : {true, false}) {
        PopUpWindow::show(*window, true, "normal", [this] { log.append("exit"); });
        EXPECT_TRUE(app.stage().isFullScreen());
        EXPECT_EQ(PopUpWindow::global().oldDisplayState(), "normal");
        EXPECT_EQ(window->width(), 720);
        if (byBackKey) app.back();
        app.stage().setFullScreen(false);

        EXPECT_EQ(window->width(), 300);
        EXPECT_FALSE(window->isDestroyed());
        EXPECT_EQ(std::exchange(log, {}), QStringList{"exit"});
    }
}

TEST_F(Shell, TheCursorAnswersTheNameLastSetAndNothingMeansAuto) {
    // Each empty name follows a real one, so it has a cursor to reset. An empty and a null string
    // count the same.
    for (const auto& [name, expected] : std::initializer_list<std::pair<QString, QString>>{
             {Cursor::vertical, "vertical"}, {"", "auto"}, {Cursor::move, "move"}, {QString(), "auto"}}) {
        Cursor::setCursor(name);
        EXPECT_EQ(Cursor::cursor(), expected);
    }
    Cursor::hide();
    EXPECT_FALSE(app.stage().cursorVisible());
    Cursor::show();
    EXPECT_TRUE(app.stage().cursorVisible());
}

TEST(WebHosting, ReadsTheAddressAndTheQuery) {
    // The entity &amp; is read as a plain &. The pair bad=1=2 has two equals signs and gives no
    // parameter, while x= still counts without a value; the stored address keeps both pairs.
    const auto hosting =
        WebHosting::fromUrls("http://a.example:81/app", "http://p/?debug=true&amp;bad=1=2&x=");
    EXPECT_EQ(hosting.inetAddress, "a.example:81");
    EXPECT_EQ(hosting.urlParameters.keys(), (QStringList{"debug", "x"}));
    EXPECT_EQ(hosting.myurl, "http://p/?debug=true&bad=1=2&x=");
    EXPECT_EQ(WebHosting::fromUrls("b.example/app", "").inetAddress, "b.example");
}

}  // namespace
}  // namespace kelo

/*
 * Puts a real window over a stage and sends Qt events straight to it, then checks what the stage's
 * listeners and fields receive. The window is half the stage's size at first, so each position
 * doubles on its way in and halves on its way out. Changes that pass through the window system
 * come late, which is why the tests wait for a condition after a resize or a change of full
 * screen.
 */
#include "platform/display/window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPointingDevice>
#include <QScreen>
#include <memory>
#include <vector>

#include "platform/text/text_field.h"
#include "support/platform/test_host.h"
#include "support/printers.h"

namespace platform {
namespace {

/// A stage of 720 by 1280 in a window of half that size.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        window_->show();
        resizeTo({360, 640});
    }

    void TearDown() override {
        // The window was built on the stage and goes first. The stage's reference must be dropped
        // before the collection for the stage to be collected in it.
        window_.reset();
        stage_ = nullptr;
        Object::collect();
    }

    void resizeTo(QSize size) {
        window_->resize(size);
        // The window system may answer late, and the stage is laid out and painted after that, so
        // both conditions are awaited.
        host_.waitUntil([&] { return window_->size() == size && !stage_->needsPaint(); });
        QCoreApplication::processEvents();
    }

    // sendEvent returns once the event is handled and does not take ownership, so a temporary will
    // do.
    void send(QEvent&& event) { QCoreApplication::sendEvent(window_.get(), &event); }

    void click(QPointF at) {
        send(QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, {}));
        // The last button argument is what is still held, which after a release is nothing.
        send(QMouseEvent(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, {}));
    }

    void type(int key, const QString& text = {}) { send(QKeyEvent(QEvent::KeyPress, key, {}, text)); }

    QVariant query(Qt::InputMethodQuery what) {
        QInputMethodQueryEvent event(what);
        QCoreApplication::sendEvent(window_.get(), &event);
        return event.value(what);
    }

    test::TestHost host_;
    Ref<Stage> stage_ = create<Stage>(QSizeF(720, 1280));
    // Declared last, as it needs the stage, which in turn is created after the host.
    std::unique_ptr<Window> window_ = std::make_unique<Window>(*stage_, "test");
};

TEST_F(WindowTest, ScalesThePictureAndTheFinger) {
    EXPECT_EQ(stage_->size(), QSizeF(720, 1280));
    stage_->add<Layer>().graphics().setFill({0xFF0000}).drawRect({100, 100, 100, 100});
    host_.waitUntil([&] { return !stage_->needsPaint(); });
    const QImage shot = window_->screen()->grabWindow(window_->winId()).toImage();
    // The square covers 100 to 200 on the stage and so 50 to 100 in the window: pixel 99 is its
    // last, and 100 is background.
    EXPECT_EQ(shot.pixel(99, 99), 0xFFFF0000);
    EXPECT_EQ(shot.pixel(100, 100), 0xFFFFFFFF);

    std::vector<QPointF> taps;
    stage_->setListener(EventType::TouchTap, [&](NodeEvent& event) {
        taps.push_back(static_cast<PointerEvent&>(event).stagePosition());
    });
    click({60, 70});
    EXPECT_EQ(taps, (std::vector{QPointF(120, 140)}));

    resizeTo({500, 640});
    // The height sets the scale, 1280 / 640 = 2, and the extra width goes to the stage: 500 * 2 =
    // 1000.
    EXPECT_EQ(stage_->size(), QSizeF(1000, 1280));
}

TEST_F(WindowTest, OnlyTheFirstTouchIsTheFingerAndACancelledOneTapsNothing) {
    const QPointingDevice screen("touch", 1, QInputDevice::DeviceType::TouchScreen,
                                 QPointingDevice::PointerType::Finger, {}, 2, 0);
    const auto touch = [&](QEvent::Type type, int id, QEventPoint::State state) {
        send(QTouchEvent(type, &screen, {}, {QEventPoint(id, state, {}, {})}));
    };
    int taps = 0;
    stage_->setListener(EventType::TouchTap, [&](NodeEvent&) { ++taps; });

    touch(QEvent::TouchBegin, 1, QEventPoint::Pressed);
    // The second touch comes and goes while the first is held, and must not end it or tap.
    touch(QEvent::TouchUpdate, 2, QEventPoint::Pressed);
    touch(QEvent::TouchUpdate, 2, QEventPoint::Released);
    EXPECT_EQ(taps, 0);
    touch(QEvent::TouchEnd, 1, QEventPoint::Released);
    EXPECT_EQ(taps, 1);

    touch(QEvent::TouchBegin, 3, QEventPoint::Pressed);
    // A cancel has to lift the finger too, or the stage would go on believing it is down.
    send(QTouchEvent(QEvent::TouchCancel, &screen));
    EXPECT_FALSE(stage_->finger().isDown());
    EXPECT_EQ(taps, 1);
}

TEST_F(WindowTest, EscapeIsTheBackKeyAndPageUpIsNot) {
    std::vector<int> codes;
    stage_->setListener(EventType::KeyDown,
                        [&](NodeEvent& event) { codes.push_back(static_cast<KeyEvent&>(event).keyCode()); });
    // A key without a code still reaches the listener, with 0.
    for (const int key : {Qt::Key_Escape, Qt::Key_Back, Qt::Key_PageUp, Qt::Key_Period}) type(key);
    EXPECT_EQ(codes, (std::vector{key::back, key::back, 0, 0}));
}

TEST_F(WindowTest, AFieldTakesKeysAndTheInputMethod) {
    auto& field = stage_->add<TextField>();
    field.setEditable(true);
    field.setSize(400, 60);
    field.moveTo(200, 400);
    EXPECT_FALSE(query(Qt::ImEnabled).toBool());

    // The field starts at (100, 200) in the window, so this point falls inside and gives it the
    // focus.
    click({110, 210});
    type(Qt::Key_A, "a");
    // An input method commits text without any key event.
    QInputMethodEvent commit;
    commit.setCommitString("宝宝");
    send(std::move(commit));
    EXPECT_EQ(field.text(), "a宝宝");
    EXPECT_TRUE(query(Qt::ImEnabled).toBool());
    EXPECT_TRUE(QRectF(100, 200, 200, 30).contains(query(Qt::ImCursorRectangle).toRectF().center()));
    EXPECT_EQ(query(Qt::ImSurroundingText).toString(), "a宝宝");

    // The input method must not get to read a password.
    field.setDisplayAsPassword(true);
    EXPECT_EQ(query(Qt::ImSurroundingText).toString(), "");

    // A modal layer above takes both, and the field has them back once it has gone.
    auto& modal = stage_->add<Layer>();
    stage_->setModalLayerFinder([&]() -> const Node* { return modal.visible() ? &modal : nullptr; });
    EXPECT_FALSE(query(Qt::ImEnabled).toBool());
    // Typed while the modal layer shows, so it is dropped, and the text below has no b.
    type(Qt::Key_B, "b");
    modal.setVisible(false);
    EXPECT_TRUE(query(Qt::ImEnabled).toBool());
    type(Qt::Key_C, "c");
    EXPECT_EQ(field.text(), "a宝宝c");
    // The finder refers to this test's locals, so it is taken back before they go.
    stage_->setModalLayerFinder({});
}

TEST_F(WindowTest, FullScreenIsSizedBeforeItIsAnnouncedAndTheUserMayLeaveIt) {
    std::vector<QSizeF> sizes;
    stage_->setListener(EventType::FullScreen, [&](NodeEvent&) { sizes.push_back(stage_->size()); });
    stage_->setFullScreen(true);
    QCoreApplication::processEvents();
    // Stands for the user leaving through the window system, without a call to the stage.
    window_->showNormal();
    host_.waitUntil([&] { return !stage_->isFullScreen(); });

    ASSERT_EQ(sizes.size(), 2);
    // The listener notes the size at the moment of the event, so this fails if the event precedes
    // the layout. It expects a screen wider in proportion than 720 to 1280.
    EXPECT_GT(sizes[0].width(), 720);
    EXPECT_EQ(sizes[1], QSizeF(720, 1280));
}

TEST(UngrownWindow, HasTheStageLaidOutForItsOwnSize) {
    test::TestHost host;
    const Ref<Stage> stage = create<Stage>(QSizeF(720, 1280));
    {
        // Not shown, so that no window system makes it full screen, as where there is no window manager.
        const Window window(*stage, "test");
        const QSize own = window.size();
        stage->setFullScreen(true);
        EXPECT_EQ(window.size(), own);
        EXPECT_NE(stage->size(), QSizeF(720, 1280)) << "at first laid out for the screen";
        // The window's size did not change, so no resize can correct the layout; it is put right
        // as the host's clock moves on.
        host.advance(1000);
        EXPECT_EQ(stage->size(), QSizeF(720, 1280)) << "then for the window's own proportions";
    }
    // After the block, so that the window is gone before anything is collected.
    Object::collect();
}

}  // namespace
}  // namespace platform

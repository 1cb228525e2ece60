/*
 * Joins the stage to a window of the system, in both directions. Sizes and input come in as window
 * units and are divided by `scale()` for the stage, while painting and the caret are multiplied by
 * it. The stage is laid out from `nominalSize_`, its size when the window was made, and grows
 * along the side where the window has room to spare. Each painted frame also compares the input
 * method's state with the focus, because a field can come or go without a call to `focusChanged`.
 */
#include "platform/display/window.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "platform/input/key_translation.h"

namespace platform {
namespace {

/// Room for the window's frame and title bar.
constexpr QSize kFrameAllowance(16, 64);
constexpr double kSmallestScale = 0.25;
/// Ample for a window manager to resize a window for full screen, or back.
constexpr double kWindowSystemAnswerMs = 500;

// The tighter side decides: 400 x 800 in a room of 800 x 1200 gives min(2, 1.5) = 1.5. Neither
// side of the content may be zero.
double scaleToFit(QSizeF content, QSizeF room) {
    return std::min(room.width() / content.width(), room.height() / content.height());
}

// A stage that fits the screen opens at its own size; only one that must shrink leaves room for
// the frame. For 800 x 1280 on 1920 x 1080, the height allows 1016 / 1280 = 0.79375, so the window
// opens at 635 x 1016.
QSize openingSize(QSizeF stageSize, QSize screenSize) {
    if (scaleToFit(stageSize, screenSize) >= 1) return stageSize.toSize();
    return (stageSize * scaleToFit(stageSize, screenSize - kFrameAllowance)).toSize();
}

Qt::CursorShape cursorShape(const QString& name) {
    static const QHash<QString, Qt::CursorShape> shapes{
        {"button", Qt::PointingHandCursor},
        {"hand", Qt::OpenHandCursor},
        {"ibeam", Qt::IBeamCursor},
        {"move", Qt::SizeAllCursor},
        {"horizontal", Qt::SizeHorCursor},
        {"vertical", Qt::SizeVerCursor},
        {"leftTop_rightBottom", Qt::SizeFDiagCursor},
        {"rightTop_leftBottom", Qt::SizeBDiagCursor},
    };
    // "auto" and "arrow" are not in the table and get the arrow here, like any unknown name.
    return shapes.value(name, Qt::ArrowCursor);
}

Qt::InputMethodHints hintsFor(const TextInputState& state) {
    if (state.masked)
        return Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    return state.multiline ? Qt::ImhMultiLine : Qt::ImhNone;
}

}  // namespace

Window::Window(Stage& stage, const QString& title) : stage_(stage), nominalSize_(stage.size()) {
    setTitle(title);
    setMinimumSize((nominalSize_ * kSmallestScale).toSize());
    resize(openingSize(nominalSize_, screen()->availableSize()));
    stage.setView(this);
    connect(this, &QWindow::windowStateChanged, this, [this] {
        // Catches the user leaving full screen through the window system. When the stage itself
        // asked for the change, its flag is already down and the call returns at once.
        if (!windowStates().testFlag(Qt::WindowFullScreen)) stage_->setFullScreen(false);
    });
}

Window::~Window() {
    stage_->setView(nullptr);
    // The base class is destroyed after `stage_`, so a state change signalled that late would
    // reach a lambda whose member is gone.
    disconnect(this, &QWindow::windowStateChanged, this, nullptr);
}

bool Window::event(QEvent* event) {
    if (event->type() == QEvent::InputMethod) {
        const auto* input = static_cast<QInputMethodEvent*>(event);
        stage_->inputText(input->commitString(), input->preeditString());
    } else if (event->type() == QEvent::InputMethodQuery) {
        answer(*static_cast<QInputMethodQueryEvent*>(event));
    } else {
        return QRasterWindow::event(event);
    }
    event->accept();
    return true;
}

// Painting and size

void Window::requestPaint() {
    update();
}

void Window::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Rounding, or a resize that is under way, can leave an edge that the stage does not reach.
    const QSizeF reached = stage_->size() * scale() - QSizeF(1, 1);
    // The strips start a pixel inside the stage's edge and are painted first, so the stage covers
    // the overlap and no gap shows. They run past the window, where the painter cuts them off.
    painter.fillRect(QRectF(reached.width(), 0, width(), height()), Qt::white);
    painter.fillRect(QRectF(0, reached.height(), width(), height()), Qt::white);

    painter.scale(scale(), scale());
    // Both factors count: a scale of 1.5 on a screen with a ratio of 2 makes 3 device pixels to a
    // unit.
    stage_->setPixelsPerUnit(scale() * devicePixelRatioF());
    runTurn([&] {
        stage_->render(painter);
        updateInputMethod();
    });
}

void Window::resizeEvent(QResizeEvent* event) {
    fitStageTo(size());
    QRasterWindow::resizeEvent(event);
}

double Window::scale() const {
    return scaleToFit(stage_->size(), size());
}

void Window::fitStageTo(QSize windowSize) {
    // An empty window would give a fit of zero, by which the size is divided below.
    if (windowSize.isEmpty()) return;
    const double fit = scaleToFit(nominalSize_, windowSize);
    const QSizeF spare = windowSize - nominalSize_ * fit;
    // A pixel or so to spare comes from rounding the window's size, and is no reason to lay the app out anew.
    const bool keepsProportions = spare.width() < 2 && spare.height() < 2;
    // With a nominal 400 x 800, a window of 600 x 1201 fits at 1.5 with one pixel to spare, and
    // the stage stays nominal. A window of 900 x 1200 also fits at 1.5 but has 300 to spare, so
    // the stage becomes 600 x 800.
    stage_->resize(keepsProportions ? nominalSize_ : QSizeF((QSizeF(windowSize) / fit).toSize()));
}

/// The window system follows later, but whoever hears of the change needs the stage's new size at once.
void Window::showFullScreen(bool fullScreen) {
    // Read before the state changes, since afterwards `size()` may already be that of the full
    // screen.
    if (fullScreen) sizeBeforeFullScreen_ = size();
    setWindowStates(windowStates().setFlag(Qt::WindowFullScreen, fullScreen));
    fitStageTo(fullScreen ? screen()->size() : sizeBeforeFullScreen_);
    fitStageOnceAnswered();
}

/// Without a window manager, or with one that refuses, the window keeps its size and no resize follows.
void Window::fitStageOnceAnswered() {
    windowSystemAnswer_.start(kWindowSystemAnswerMs, [this] {
        // Stopping makes this a single check. If the expected resize has come meanwhile, the stage
        // already has this size and ignores the call.
        windowSystemAnswer_.stop();
        fitStageTo(size());
    });
}

// The finger

void Window::showCursor(const QString& name, bool visible) {
    setCursor(visible ? cursorShape(name) : Qt::BlankCursor);
}

void Window::press(QPointF windowPosition) {
    // Text still being composed must reach its field before the tap can move the focus, because
    // `focusChanged` resets the input method.
    if (wasTyping_) QGuiApplication::inputMethod()->commit();
    stage_->finger().press(toStage(windowPosition));
}

void Window::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) press(event->position());
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons().testFlag(Qt::LeftButton)) stage_->finger().move(toStage(event->position()));
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) stage_->finger().release(toStage(event->position()));
    if (event->button() == Qt::RightButton) stage_->finger().rightClick(toStage(event->position()));
}

void Window::touchEvent(QTouchEvent* event) {
    // Touches from other devices, such as touch pads, stay unaccepted. Accepting those of a screen
    // keeps Qt from making mouse events of them, which would press the finger a second time.
    event->setAccepted(event->deviceType() == QInputDevice::DeviceType::TouchScreen);
    if (!event->isAccepted()) return;

    Finger& finger = stage_->finger();
    if (event->type() == QEvent::TouchCancel) {
        touchId_.reset();
        finger.cancel();
        return;
    }
    for (const QEventPoint& point : event->points()) {
        // The first touch to go down is followed until it lifts; others meanwhile match neither
        // this case nor the ones below and are ignored.
        if (!touchId_ && point.state() == QEventPoint::Pressed) {
            touchId_ = point.id();
            press(point.position());
        } else if (touchId_ == point.id() && point.state() == QEventPoint::Released) {
            touchId_.reset();
            finger.release(toStage(point.position()));
        } else if (touchId_ == point.id()) {
            finger.move(toStage(point.position()));
        }
    }
}

void Window::wheelEvent(QWheelEvent* event) {
    // Fine wheels and touch pads send parts of a step, which add up here. With 120 to a step,
    // three turns of 50 give one step and leave 30; turning back gives negative steps and
    // remainders in the same way.
    wheelRemainder_ += event->angleDelta().y();
    const int steps = wheelRemainder_ / QWheelEvent::DefaultDeltasPerStep;
    wheelRemainder_ %= QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0) stage_->finger().wheel(toStage(event->position()), steps);
}

// Keys and the input method

void Window::keyPressEvent(QKeyEvent* event) {
    const KeyStroke stroke = translateKey(*event);
    // A back key that is held a little long must not close page after page.
    if (stroke.code == key::back && event->isAutoRepeat()) return;
    // A key that nothing consumed stays unaccepted, which leaves it to the default handling.
    event->setAccepted(stage_->keyDown(stroke));
}

void Window::keyReleaseEvent(QKeyEvent* event) {
    // A held key also reports releases as it repeats; only the real one is passed on.
    if (!event->isAutoRepeat()) stage_->keyUp(translateKey(*event));
}

void Window::focusChanged() {
    QGuiApplication::inputMethod()->reset();
    // Recorded for `updateInputMethod`, which calls this method again only when the answer
    // differs.
    wasTyping_ = typing().has_value();
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    QGuiApplication::inputMethod()->setVisible(wasTyping_);
}

/// The caret moves with typing and scrolling, and a field can leave the stage while it has the focus.
void Window::updateInputMethod() {
    if (typing().has_value() != wasTyping_) {
        focusChanged();
    } else if (wasTyping_) {
        // While the same state of typing lasts, only the caret, text and selection are queried
        // again, not the hints.
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    }
}

std::optional<TextInputState> Window::typing() const {
    const Node* node = stage_->keyFocus();
    auto state = node ? node->textInputState() : std::nullopt;
    if (state) {
        // Both corners are mapped, so that the caret's size follows the scaling of the nodes above
        // it as well as the window's.
        state->caret = QRectF(node->localToGlobal(state->caret.topLeft()) * scale(),
                              node->localToGlobal(state->caret.bottomRight()) * scale());
    }
    return state;
}

void Window::answer(QInputMethodQueryEvent& query) const {
    const auto state = typing();
    query.setValue(Qt::ImEnabled, state.has_value());
    if (!state) return;

    query.setValue(Qt::ImHints, hintsFor(*state).toInt());
    query.setValue(Qt::ImCursorRectangle, state->caret);
    // For masked text the input method learns the hints and the caret's place, but not the text or
    // the selection.
    if (state->masked) return;
    // The anchor may lie on either side of the caret: caret 2 and anchor 5 select the three
    // characters from 2, as do caret 5 and anchor 2.
    const auto [from, to] = std::minmax(state->caretIndex, state->anchorIndex);
    query.setValue(Qt::ImSurroundingText, state->text);
    query.setValue(Qt::ImCursorPosition, state->caretIndex);
    query.setValue(Qt::ImAnchorPosition, state->anchorIndex);
    query.setValue(Qt::ImCurrentSelection, state->text.mid(from, to - from));
}

}  // namespace platform

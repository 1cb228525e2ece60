#pragma once

#include <QRasterWindow>
#include <QSizeF>
#include <optional>

#include "platform/device/timer.h"
#include "platform/display/stage.h"

class QInputMethodQueryEvent;

namespace platform {

/// Shows a stage on the screen and feeds it the user's input. The mouse and the first touch are the finger.
///
/// The stage is scaled so that the size it came with just fits the window; a window of other proportions
/// gives it more room in one direction. Everything is drawn at that scale, so text stays sharp.
class Window : public QRasterWindow, private StageView {
public:
    /// Takes the stage's size, or less on a smaller screen. `show` opens it.
    Window(Stage& stage, const QString& title);
    ~Window() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void requestPaint() override;
    void focusChanged() override;
    void showFullScreen(bool fullScreen) override;
    void showCursor(const QString& name, bool visible) override;

    /// Window pixels to a stage unit.
    double scale() const;
    QPointF toStage(QPointF windowPosition) const { return windowPosition / scale(); }
    void fitStageTo(QSize windowSize);
    /// Lays the stage out for the window's own size once the window system has had time to answer.
    void fitStageOnceAnswered();
    void press(QPointF windowPosition);

    /// What the focused node is typing, with its caret in the window's coordinates.
    std::optional<TextInputState> typing() const;
    void answer(QInputMethodQueryEvent& query) const;
    void updateInputMethod();

    Ref<Stage> stage_;
    QSizeF nominalSize_;
    QSize sizeBeforeFullScreen_;
    Timer windowSystemAnswer_;
    std::optional<int> touchId_;
    int wheelRemainder_ = 0;
    bool wasTyping_ = false;
};

}  // namespace platform

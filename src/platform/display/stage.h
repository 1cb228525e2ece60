#pragma once

#include <QSizeF>
#include <QString>
#include <functional>
#include <map>

#include "platform/display/layer.h"
#include "platform/input/finger.h"

class QImage;

namespace platform {

/// What the stage asks of the window that shows it.
class StageView {
public:
    virtual ~StageView() = default;

    /// Called once after a change, until the stage has been painted again.
    virtual void requestPaint() = 0;
    /// The focus has moved; the input method follows `textInputState` of the focused node.
    virtual void focusChanged() = 0;
    virtual void showFullScreen(bool fullScreen) = 0;
    virtual void showCursor(const QString& name, bool visible) = 0;
};

/// The root of the display tree: the screen. Its content is never scaled to fit and starts at the top left.
/// It works without a window, which is how tests run it. One stage exists at a time.
class Stage : public Layer {
public:
    using Listener = std::function<void(NodeEvent&)>;

    explicit Stage(QSizeF size);
    ~Stage() override;

    static bool exists();
    /// Throws when there is none.
    static Stage& current();

    double width() const override { return size_.width(); }
    double height() const override { return size_.height(); }
    QSizeF size() const { return size_; }

    /// Sets the one listener for an event that reaches the stage, such as `Resize`, `FullScreen` or
    /// `KeyDown`.
    void setListener(EventType type, Listener listener);

    /// The node that has the focus; null also while that node is hidden or off the stage.
    Node* focus() const;
    /// Only text fields and explicit calls move the focus; a tap elsewhere leaves it where it is.
    void setFocus(Node* node);
    /// Where keys, typing and the input method go: the focus, but for one beneath a modal layer.
    Node* keyFocus() const;
    /// Answers the topmost modal layer that shows, or null. Such a layer keeps the keys from what lies
    /// beneath it, as its veil keeps the taps: only a focus within it takes them. The focus itself stays,
    /// and takes them again once the layer has gone.
    using ModalLayerFinder = std::function<const Node*()>;
    void setModalLayerFinder(ModalLayerFinder finder) { modalLayer_ = std::move(finder); }

    bool isFullScreen() const { return fullScreen_; }
    /// Called by the app, and by the window when the user leaves full screen. Sends `FullScreen` on a change.
    void setFullScreen(bool fullScreen);

    /// The pointer's shape by name: "auto", "arrow", "button", "hand", "ibeam", "move", "horizontal",
    /// "vertical", "leftTop_rightBottom" or "rightTop_leftBottom". Other names are kept but show as "auto".
    const QString& cursor() const { return cursor_; }
    void setCursor(const QString& name);
    bool cursorVisible() const { return cursorVisible_; }
    void setCursorVisible(bool visible);

    /// @name The window's side. Each call that sends events is a turn of its own.
    /// @{
    void setView(StageView* view) { view_ = view; }
    void resize(QSizeF size);
    Finger& finger() { return finger_; }
    /// Answers whether the key was consumed.
    bool keyDown(const KeyStroke& stroke);
    void keyUp(const KeyStroke& stroke);
    void inputText(const QString& committed, const QString& preedit = {});
    bool needsPaint() const { return needsPaint_; }
    /// Device pixels to a unit where the stage was painted last; 1 until a window paints it.
    double pixelsPerUnit() const { return pixelsPerUnit_; }
    void setPixelsPerUnit(double pixels) { pixelsPerUnit_ = pixels; }
    /// Paints a whole frame; the painter must be set up for stage units.
    void render(QPainter& painter);
    /// Paints a whole frame into the image, scaled to its width.
    void render(QImage& frame);
    /// @}

    void handleEvent(NodeEvent& event) override;

private:
    void treeChanged() override;
    void drawBackground();
    Node& keyTarget();

    QSizeF size_;
    Finger finger_{*this};
    StageView* view_ = nullptr;
    std::map<EventType, Listener> listeners_;
    Weak<Node> focus_;
    ModalLayerFinder modalLayer_;
    QString cursor_ = "auto";
    bool cursorVisible_ = true;
    bool fullScreen_ = false;
    bool needsPaint_ = true;
    double pixelsPerUnit_ = 1;
};

}  // namespace platform

/*
 * Keeps the root of the display tree and turns what reaches it into events that run through the
 * node tree, each dispatched in a turn. Key and text events start at the focused node, or at the
 * stage itself when no node may take them. A change in the tree raises `needsPaint_` and asks the
 * view for a frame, and rendering lowers the flag again. A view is optional, so state is kept here
 * first and then passed on.
 */
#include "platform/display/stage.h"

#include <QImage>
#include <QPainter>

#include "platform/display/pixel_budget.h"
#include "platform/display/renderer.h"
#include "platform/input/event_path.h"

namespace platform {
namespace {

Stage* currentStage = nullptr;

void dispatch(NodeEvent& event) {
    runTurn([&] { EventPath(event.target()).dispatch(event); });
}

void notify(EventType type, Node& target) {
    NodeEvent event(type, target);
    dispatch(event);
}

}  // namespace

Stage::Stage(QSizeF size) : size_(size) {
    // The destructor does not run for a stage that throws here, so `currentStage` still names the
    // first one.
    if (currentStage) throw Error("there is already a stage");
    currentStage = this;
    PixelBudget::fitTo(size.toSize());
    drawBackground();
}

Stage::~Stage() {
    currentStage = nullptr;
}

bool Stage::exists() {
    return currentStage != nullptr;
}

Stage& Stage::current() {
    if (!currentStage) throw Error("there is no stage");
    return *currentStage;
}

void Stage::setListener(EventType type, Listener listener) {
    listeners_[type] = std::move(listener);
}

Node* Stage::focus() const {
    // A hidden node stays in `focus_` and has the focus again once it is shown.
    return focus_ && focus_->isShown() ? focus_.get() : nullptr;
}

Node* Stage::keyFocus() const {
    Node* focused = focus();
    const Node* modal = modalLayer_ ? modalLayer_() : nullptr;
    return focused && modal && !focused->isWithin(*modal) ? nullptr : focused;
}

void Stage::setFocus(Node* node) {
    if (node == focus_.get()) return;
    const Ref<Node> former = std::exchange(focus_, node).get();
    const Ref<Node> next = node;
    if (former) notify(EventType::FocusOut, *former);
    // A handler of the first event may have moved the focus on.
    if (next && focus_.get() == node) notify(EventType::FocusIn, *next);
    if (view_) view_->focusChanged();
}

void Stage::setFullScreen(bool fullScreen) {
    if (fullScreen == fullScreen_) return;
    // Set before the view is called: leaving full screen changes the window's state, which calls
    // back here and must find nothing left to do.
    fullScreen_ = fullScreen;
    if (view_) view_->showFullScreen(fullScreen);
    notify(EventType::FullScreen, *this);
}

void Stage::setCursor(const QString& name) {
    cursor_ = name;
    if (view_) view_->showCursor(cursor_, cursorVisible_);
}

void Stage::setCursorVisible(bool visible) {
    cursorVisible_ = visible;
    if (view_) view_->showCursor(cursor_, cursorVisible_);
}

void Stage::resize(QSizeF size) {
    if (size == size_) return;
    size_ = size;
    PixelBudget::fitTo(size.toSize());
    drawBackground();
    notify(EventType::Resize, *this);
}

bool Stage::keyDown(const KeyStroke& stroke) {
    KeyEvent event(EventType::KeyDown, keyTarget(), stroke);
    dispatch(event);
    return event.isDefaultPrevented();
}

void Stage::keyUp(const KeyStroke& stroke) {
    KeyEvent event(EventType::KeyUp, keyTarget(), stroke);
    dispatch(event);
}

void Stage::inputText(const QString& committed, const QString& preedit) {
    TextInputEvent event(keyTarget(), committed, preedit);
    dispatch(event);
}

void Stage::render(QPainter& painter) {
    Renderer::paint(painter, *this, {{}, size_});
    PixelBudget::frameDrawn();
    needsPaint_ = false;
}

void Stage::render(QImage& frame) {
    QPainter painter(&frame);
    // Only the width counts: an image 960 wide gives a stage of 480 a scale of 2.
    const double scale = frame.width() / width();
    painter.scale(scale, scale);
    render(painter);
}

void Stage::handleEvent(NodeEvent& event) {
    const auto found = listeners_.find(event.type());
    if (found == listeners_.end()) return;
    // The listener is copied, so it may replace itself through `setListener` while it runs.
    if (const Listener listener = found->second) listener(event);
}

void Stage::treeChanged() {
    // The flag goes up even without a view. Ten changes between two frames make one request.
    if (!std::exchange(needsPaint_, true) && view_) view_->requestPaint();
}

void Stage::drawBackground() {
    graphics().clear().setFill({0xFFFFFF}).drawRect({{}, size_});
}

Node& Stage::keyTarget() {
    Node* focused = keyFocus();
    return focused ? *focused : *this;
}

}  // namespace platform

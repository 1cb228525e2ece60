/*
 * Keeps at most one window open and drives its veil, drag strip and full-screen state. The static
 * calls work on the instance held in `layer`, so one must exist before they are used. `show`
 * closes the open window and stores the new mode before `open` reads it, and every way of closing
 * ends in `closeCurrent`.
 */
#include "framework/system/pop_up_window.h"

#include "framework/system/drag_proxy.h"
#include "platform/display/stage.h"

namespace kelo {
namespace {

constexpr platform::Fill kDim{0x000000, 0.2};
constexpr double kDragStripHeight = 30;

Weak<PopUpWindow> layer;

constexpr const char* kNormal = "normal";

QString displayState() {
    return platform::Stage::current().isFullScreen() ? "fullScreenInteractive" : kNormal;
}

}  // namespace

PopUpWindow::PopUpWindow() : Overlay(kDim), dragProxy_(build<DragProxy>()) {
    if (!layer) layer = this;
    castShadow();
    dragProxy_->setDraging([this] { dragProxyDraging(); });
    onVeilTap([this] {
        if (!backMode_.startsWith("modal")) dismiss();
    });
    setFullScreen([this] {
        if (!exitFullScreem_) return;
        const QString state = displayState();
        if (state == kNormal && oldDisplayState_ == kNormal) return dismiss();
        oldDisplayState_ = state;
    });
}

PopUpWindow& PopUpWindow::global() {
    return *layer;
}

void PopUpWindow::show(UIComponent& pop, bool center, const QString& backMode,
                       std::function<void()> exitFullScreemHander, bool enableDrag) {
    PopUpWindow& self = global();
    self.closeCurrent();
    if (exitFullScreemHander) {
        self.oldDisplayState_ = displayState();
        platform::Stage::current().setFullScreen(true);
    }
    self.dragProxy_->setVisible(enableDrag && !exitFullScreemHander);
    // Stored only after `setFullScreen(true)`, so a notification raised inside that call finds no
    // handler and leaves `oldDisplayState_` at its earlier value.
    self.exitFullScreem_ = std::move(exitFullScreemHander);
    self.centerDisplay_ = center;
    self.backMode_ = backMode;
    self.open(pop);
}

void PopUpWindow::close(const UIComponent* pop) {
    if (!pop || pop == global().currentPop()) global().closeCurrent();
}

void PopUpWindow::dismiss() {
    // Copied first, because closing empties the member. The owner is told last, when its window is
    // already free and back at its old size.
    const std::function<void()> tellOwner = global().exitFullScreem_;
    close();
    if (tellOwner) tellOwner();
}

void PopUpWindow::layout() {
    if (!currentPop_) return;
    UIComponent& pop = *currentPop_;
    drawSkin();
    if (exitFullScreem_) {
        // A full-screen window follows each layout of the layer; a centred one only moves, for
        // example to x 110 when it is 500 wide on 720.
        pop.sizeChange(width(), height());
    } else if (centerDisplay_) {
        pop.moveTo(platform::roundHalfUp((width() - pop.width()) / 2),
                   platform::roundHalfUp((height() - pop.height()) / 2));
    }
    dragProxy_->moveTo(pop.x(), pop.y());
    dragProxy_->sizeChange(pop.width(), kDragStripHeight);
}

void PopUpWindow::open(UIComponent& pop) {
    setVisible(true);
    setBackground(backMode_ != "none");
    setBackgroundAlpha(backMode_.endsWith("transparent") ? 0 : kDim.alpha);
    currentPop_ = pop;
    // Taken before `layout`, which may stretch the window; `closeCurrent` gives this size back.
    realSize_ = {pop.width(), pop.height()};
    addChildAt(pop, 0);
    layout();
}

void PopUpWindow::closeCurrent() {
    setVisible(false);
    // Emptied before the teardown, so a nested close finds no window.
    const Ref<UIComponent> pop = std::exchange(currentPop_, nullptr);
    if (!pop) return;
    if (pop->parent() == this) removeChild(*pop);
    // The handler is cleared before full screen ends, so the resulting notification does not
    // dismiss again. Without a handler the window is destroyed here instead of being handed back.
    if (!std::exchange(exitFullScreem_, nullptr)) return pop->destory();

    platform::Stage::current().setFullScreen(false);
    pop->sizeChange(realWidth(), realHeight());
}

void PopUpWindow::dragProxyDraging() {
    if (currentPop_) currentPop_->moveTo(dragProxy_->x(), dragProxy_->y());
}

}  // namespace kelo

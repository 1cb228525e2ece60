#pragma once

#include <functional>

#include "framework/system/overlay.h"

namespace kelo {

class DragProxy;

/// Shows one window or bottom sheet at a time on a dimmed screen. The window comes refreshed from its maker
/// and is torn down when it closes; its `disappear` does not run.
class PopUpWindow : public Overlay {
public:
    PopUpWindow();

    /// The first one made.
    static PopUpWindow& global();

    /// `backMode` is "normal" or "none" (no veil); one that ends with "transparent" does not dim, and one
    /// that starts with "modal" ignores taps on the veil. With `exitFullScreemHander` the window fills the
    /// screen, and is handed back at its old size when the user leaves full screen.
    static void show(UIComponent& pop, bool center = true, const QString& backMode = "normal",
                     std::function<void()> exitFullScreemHander = {}, bool enableDrag = true);
    /// Does nothing when `pop` is given and is not the open window.
    static void close(const UIComponent* pop = nullptr);
    /// Closes at the user's wish, which a full-screen window's owner is told of.
    static void dismiss();

    UIComponent* currentPop() const { return currentPop_.get(); }
    /// The window's size when it was shown.
    double realWidth() const { return realSize_.width(); }
    double realHeight() const { return realSize_.height(); }
    bool centerDisplay() const { return centerDisplay_; }
    /// "normal" or "fullScreenInteractive".
    const QString& oldDisplayState() const { return oldDisplayState_; }

    void layout() override;
    /// A window without a veil leaves the keys to the screen, as it leaves the taps.
    bool modal() const override { return backMode_ != "none"; }

private:
    void open(UIComponent& pop);
    void closeCurrent();
    void dragProxyDraging();

    Ref<DragProxy> dragProxy_;
    Ref<UIComponent> currentPop_;
    QSizeF realSize_;
    bool centerDisplay_ = true;
    QString backMode_;
    std::function<void()> exitFullScreem_;
    /// The stage's display state when the full-screen window was shown, then after each change of it.
    QString oldDisplayState_;
};

}  // namespace kelo

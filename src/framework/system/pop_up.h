#pragma once

#include "framework/system/overlay.h"

namespace kelo {

/// Shows one pop-up at a time on an invisible layer: a picker, a filter panel, a reward. A tap beside it or
/// the back key closes it. Closing runs the pop-up's `disappear` and tears it down, so each showing needs a
/// new one.
class PopUp : public Overlay {
public:
    /// Throws when there is one already.
    PopUp();

    /// The open pop-up, also during its `disappear` and its teardown; otherwise null.
    static UIComponent* currentPop();
    /// Closes the open pop-up, then adds and refreshes this one. With a reference it goes below that, or
    /// above when there is no room; without, it keeps its position.
    static void show(UIComponent& pop, const UIComponent* referenceUI = nullptr);
    /// Answers false, and does nothing, when `pop` is given and is not the open one.
    static bool close(const UIComponent* pop = nullptr);

    /// A pop-up that covers the whole layer, such as a video in full screen, goes on covering it.
    bool sizeChange(double width, double height) override;

private:
    void placeBeside(UIComponent& pop, const UIComponent& reference) const;
    void closeCurrent();

    Ref<UIComponent> currentPop_;
};

}  // namespace kelo

/*
 * Shows one pop-up at a time. `show` closes what is there, adds the new one and may place it
 * beside a reference. A tap on the veil, `close` and the next `show` all end in `closeCurrent`,
 * which takes the pop-up out, runs its `disappear` and destroys it.
 */
#include "framework/system/pop_up.h"

#include <QScopeGuard>
#include <algorithm>

namespace kelo {
namespace {

constexpr double kScreenMargin = 10;

Weak<PopUp> layer;

}  // namespace

PopUp::PopUp() : Overlay({.alpha = 0}) {
    if (layer) throw Error("PopUp不可重复初始化");
    layer = this;
    castShadow();
    onVeilTap([] { close(); });
}

UIComponent* PopUp::currentPop() {
    return layer ? layer->currentPop_.get() : nullptr;
}

void PopUp::show(UIComponent& pop, const UIComponent* referenceUI) {
    // More than once when a `disappear` shows a pop-up of its own.
    while (layer->numChildren() > 0) layer->closeCurrent();
    layer->setVisible(true);
    layer->currentPop_ = pop;
    layer->addChild(pop);
    // Comes before the placing, which reads the pop-up's width and height.
    pop.refresh();
    if (referenceUI) layer->placeBeside(pop, *referenceUI);
}

bool PopUp::close(const UIComponent* pop) {
    // A caller that names a pop-up no longer current cannot close its successor. Without an
    // argument the answer is true, even when nothing was open.
    if (pop && pop != currentPop()) return false;
    layer->closeCurrent();
    return true;
}

bool PopUp::sizeChange(double width, double height) {
    UIComponent* pop = currentPop_.get();
    // Has to be worked out before the base class changes the layer's size, after which a pop-up
    // that filled the layer would no longer match it.
    const bool covers =
        pop && pop->position().isNull() && pop->width() == this->width() && pop->height() == this->height();
    if (!Overlay::sizeChange(width, height)) return false;
    if (covers) pop->sizeChange(width, height);
    return true;
}

void PopUp::placeBeside(UIComponent& pop, const UIComponent& reference) const {
    const QPointF corner = reference.localToGlobal({});
    const double below = corner.y() + reference.height();
    // In a layer 800 high, a reference at y 100 and 40 high puts a pop-up of 200 at 140, as 140 <
    // 800 - 200 - 10. With the reference at y 700, 740 is too low, and the pop-up goes above it,
    // at 500.
    const bool fitsBelow = below < height() - pop.height() - kScreenMargin;
    pop.moveTo(std::max(0.0, std::min(corner.x(), width() - pop.width() - kScreenMargin)),
               fitsBelow ? std::max(0.0, below) : corner.y() - pop.height());
}

/// Goes by the layer's child, so a pop-up that is already on its way out is not closed twice.
void PopUp::closeCurrent() {
    if (numChildren() == 0) return;
    auto& pop = static_cast<UIComponent&>(removeChildAt(0));
    // The pop-up is out of the layer before `disappear` runs, so a child found afterwards is one
    // that `disappear` has shown, and it stays current and visible. The guard does its work even
    // when `disappear` throws.
    const auto forgetUnlessReplaced = qScopeGuard([this] {
        if (numChildren() > 0) return;
        currentPop_ = nullptr;
        setVisible(false);
    });
    pop.executeEvent(pop.disappear());
    pop.destory();
}

}  // namespace kelo

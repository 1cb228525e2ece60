/*
 * Hands the choices to `diary::addChips` and keeps the tapped chip's text in `condition_`. A
 * refresh drops the old chips, has new ones laid out and takes the panel's height from the bottom
 * that `addChips` returns; the skin then adds the pointer above the top edge.
 */
#include "app/memory/query.h"

#include "app/diary/chip_flow.h"
#include "app/palette.h"
#include "framework/component/label.h"
#include "framework/system/pop_up.h"

namespace yumo::memory {
namespace {

constexpr double kInset = 20;
constexpr double kPointerHeight = 16;
constexpr double kPointerHalfWidth = 16;

}  // namespace

Query::Query() {
    setArgs({prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
}

void Query::refresh() {
    UIComponent::refresh();
    clearChildren();
    const double inset = scaled(kInset);
    const double bottom = diary::addChips(*this, ArrayList(data()), condition_,
                                          {.left = inset, .right = inset, .top = inset}, [this](Label& chip) {
                                              // The choice is stored first, since closing can end
                                              // this panel's life.
                                              condition_ = chip.data().toString();
                                              PopUp::close(this);
                                          });
    sizeChange(width(), bottom + inset);
    drawSkin();
}

void Query::_drawSkin(const SkinColors& colors) {
    UIComponent::_drawSkin(colors);
    // `startX_` is measured like `x()`, so 200 against 20 puts the tip at 180 within the panel.
    const double tip = startX_ - x();
    graphics()
        .setFill({palette::white, 1})
        .drawPolygon({{tip - scaled(kPointerHalfWidth), 0},
                      {tip, -scaled(kPointerHeight)},
                      {tip + scaled(kPointerHalfWidth), 0}});
}

}  // namespace yumo::memory

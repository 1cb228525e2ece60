/*
 * Draws a title bar, a back arrow and a flow of chips, rebuilding all of them on every refresh.
 * The labels come from `data` and the marked chip from the current value, so both must be set
 * before `refresh`. A tap changes the value and then tells the owner.
 */
#include "app/diary/lazy_diary_item.h"

#include "app/diary/chip_flow.h"
#include "app/palette.h"
#include "app/tool.h"

namespace yumo::diary {
namespace {

constexpr double kTitleHeight = 90;
constexpr double kBackSide = 40;
constexpr double kInset = 24;

}  // namespace

LazyDiaryItem::LazyDiaryItem() {
    setArgs({prop::backgroundColor = palette::white, prop::backgroundAlpha = 1,
             prop::cornerRadius = 2 * Theme::cornerRadius});
}

void LazyDiaryItem::refresh() {
    UIComponent::refresh();
    clearChildren();
    const double titleHeight = scaled(kTitleHeight);
    const double inset = scaled(kInset);
    Tool::createLabel(title(), width(), titleHeight, 0, 0,
                      {prop::horizontalAlign = HAlign::Center, prop::fontSize = Theme::fontSize_big}, this);
    const double side = scaled(kBackSide);
    Tool::createImage2("images/diary/back.png", side, side, inset, (titleHeight - side) / 2, {}, this,
                       [this] {
                           if (back_) back_();
                       });
    addChild(Tool::createGapUI(palette::divider, width(), 1, 1, 0, titleHeight));
    const double bottom =
        addChips(*this, ArrayList(data()), value_,
                 {.left = inset, .right = inset, .top = titleHeight + inset}, [this](Label& chip) {
                     // The value is set before the handler runs, because the handler may refill
                     // this panel for the next question. Assigned afterwards, it would overwrite
                     // the value just set for that question.
                     value_ = chip.data().toString();
                     if (selectComplete_) selectComplete_(chip);
                 });
    // The height follows from the chips, so a caller can centre the panel only after this. Without
    // chips below the title bar no lower inset is added.
    sizeChange(width(), bottom + (bottom > titleHeight ? inset : 0));
}

}  // namespace yumo::diary

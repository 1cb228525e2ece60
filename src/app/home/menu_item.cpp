/*
 * Shows an entry as one two-line HTML label with a picture over its right side. Both are created
 * on the first refresh from the entry's data; later refreshes and size changes only place them
 * again.
 */
#include "app/home/menu_item.h"

#include "app/markup.h"
#include "app/tool.h"

namespace yumo::home {
namespace {

constexpr double kInset = 50;
constexpr double kIconSide = 62;
constexpr double kLineSpacing = 10;

}  // namespace

MenuItem::MenuItem() : left_(scaled(kInset)), right_(scaled(kInset)) {}

void MenuItem::refresh() {
    UIComponent::refresh();
    if (!label_) {
        const QString text =
            markup::styled(data()["label"], {.size = Theme::fontSize_big}) + markup::lineBreak +
            markup::styled(data()["label2"], {.color = 0x999999, .size = Theme::fontSize_small});
        // The left inset becomes the label's margin here, once, so it must be set before the first
        // refresh. The right inset is read at every layout.
        label_ = Tool::createLabel(
            text, width(), height(), 0, 0,
            {prop::isHtmlText = true, prop::multiline = true, prop::leading = scaled(kLineSpacing),
             prop::leftMargin = left_, prop::verticalAlign = VAlign::Center},
            this);
        icon_ = Tool::createImage2(data()["icon"], scaled(kIconSide), scaled(kIconSide), 0, 0, {}, this);
    }
    layout();
}

bool MenuItem::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    // Before the first refresh there is nothing to place, and layout() uses both children without
    // testing them.
    if (label_) layout();
    return true;
}

void MenuItem::layout() {
    label_->sizeChange(width(), height());
    // In a cell of 359.5 by 99 with a scale of 1, the icon goes to x = 359.5 - 50 - 62 = 247.5 and
    // y = (99 - 62) / 2 = 18.5.
    icon_->moveTo(width() - right_ - icon_->width(), (height() - icon_->height()) / 2);
}

}  // namespace yumo::home

/*
 * Covers the screen with a translucent layer carrying picture buttons. A tap on the layer hides it
 * but keeps it built, ready to be shown again.
 */
#include "app/index/add_pop_ui.h"

#include "app/open_page.h"
#include "app/palette.h"
#include "app/tool.h"

namespace yumo::index {
namespace {

/// In units of the 1242-wide design.
constexpr double kPictureSide = 222;
constexpr double kRowAboveBottom = 188;
constexpr double kFirstLeft = 188;
constexpr double kSecondLeft = 398;

}  // namespace

AddPopUI::AddPopUI() {
    setWidth(scaled(720));
    setBackgroundColor(palette::black);
    setBackgroundAlpha(0.4);
    setClick([this] { setVisible(false); });
}

void AddPopUI::refresh() {
    UIComponent::refresh();
    // The pictures are added once. Their position is measured from the bottom, so the height must
    // be set before the first refresh.
    if (numChildren() > 0) return;
    addAction("images/index/menu/first.png", kFirstLeft);
    addAction("images/index/menu/write.png", kSecondLeft, [this] { pages::push(*this, pages::writeDiary); });
}

void AddPopUI::addAction(const QString& picture, double x, const Handler& click) {
    // The picture's side is converted by the 1242 design's ratio, while its position uses
    // scaled(); the two units must not be mixed.
    const double side = kPictureSide * Theme::ratio1242;
    Tool::createImage(picture, side, side, scaled(x), height() - scaled(kRowAboveBottom), this, click);
}

}  // namespace yumo::index

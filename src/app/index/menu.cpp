/*
 * Draws the tab bar and the round bump in its middle that holds the write button. The button and
 * the tabs are made once, on the first refresh; later refreshes and size changes only place them
 * again. A tap reads the caption stored as the tab's value and switches to the stack of that name,
 * so a caption is also a key.
 */
#include "app/index/menu.h"

#include "app/index/index.h"
#include "app/open_page.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/icon.h"
#include "framework/system/application.h"

namespace yumo::index {
namespace {

// In millimetres.
constexpr double kBarHeight = 8;
// With a bar of 8 the bump's centre lies 3 below the top edge, so the bump rises 2 above the bar.
constexpr double kBumpRadius = 5;
constexpr double kWriteButtonSide = 9;

// In a bar of 720 the tabs start at 0, 150, 430 and 580, which leaves 290 to 430 free for the
// write button.
constexpr double kTabWidth = 140;
constexpr double kTabStep = 150;
/// As a share of the bar's height.
constexpr double kTabMargin = 0.04;
/// As a multiple of the font size.
constexpr double kCaptionLine = 1.1;

/// An icon's caption takes a line and a half, which in a bar this low would leave the picture a speck.
class Tab : public Icon {
protected:
    // Runs after the base layout and overrides its placing. With height 100 and font size 20 the
    // margin is 4, the caption's line starts at 74 and the picture fills 4 to 74.
    void layout() override {
        Icon::layout();
        const double margin = height() * kTabMargin;
        const double captionTop = height() - margin - fontSize() * kCaptionLine;
        textField().setY(captionTop + (fontSize() * kCaptionLine - textField().height()) / 2);
        if (!image()) return;
        image()->sizeChange(width(), captionTop - margin);
        image()->moveTo(0, margin);
    }
};

}  // namespace

Menu::Menu() {
    setSize(scaled(720), kBarHeight * Theme::dpi);
}

void Menu::iconClick(UIComponent& tab) {
    Index::hideAddPopUI();
    Tool::show(tab.getValue().toString());
}

void Menu::refresh() {
    drawSkin();
    // The button doubles as the mark that the children exist. The tabs are added in the order of
    // the positions in layout().
    if (!writeButton_) {
        const double side = kWriteButtonSide * Theme::dpi;
        writeButton_ = Tool::createImage("images/index/menu/write.png", side, side, 0, 0, this,
                                         [this] { pages::push(*this, pages::writeDiary); });
        addTab(tab::home, "images/index/menu/index.png");
        addTab(tab::feed, "images/index/menu/head.png");
        addTab(tab::memory, "images/index/menu/memory.png");
        addTab(tab::mine, "images/index/menu/my.png");
    }
    layout();
}

// The order matters: the filled circle covers the top line inside the bump, then the unstroked
// rectangle hides the circle's lower outline, so only the arc above the bar stays visible.
void Menu::drawSkin() {
    const platform::Fill fill{backgroundColor(), backgroundAlpha()};
    const double line = borderSize();
    graphics()
        .clear()
        .setStroke({line, borderColor(), borderAlpha()})
        .drawLine({0, line / 2}, {width(), line / 2})
        .setFill(fill)
        .drawCircle(bumpCentre(), kBumpRadius * Theme::dpi)
        .clearStroke()
        .drawRect({0, line, width(), height() - line});
}

bool Menu::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    // The constructor sets a size before there is a button, and layout() dereferences it.
    if (writeButton_) layout();
    return true;
}

QPointF Menu::bumpCentre() const {
    return {width() / 2, height() - kBumpRadius * Theme::dpi};
}

void Menu::addTab(const QString& caption, const QString& picture) {
    const bool isLit = application()->name() == caption;
    auto& tab = build<Tab>(
        {prop::width = scaled(kTabWidth), prop::height = height(), prop::backgroundAlpha = 0,
         prop::border = false, prop::mouseOverrideEffect = false, prop::icon = picture,
         prop::iconFillMode = FillMode::Adapt, prop::horizontalAlign = HAlign::Center,
         prop::fontSize = Theme::fontSize_small, prop::fontColor = isLit ? palette::accent : Theme::fontColor,
         prop::targetColor = isLit ? std::optional(palette::accent) : std::nullopt,
         prop::click = &Menu::iconClick});
    tab.setValue(caption);
    tabs_.emplace_back(tab);
}

void Menu::layout() {
    writeButton_->moveTo(bumpCentre().x() - writeButton_->width() / 2,
                         bumpCentre().y() - writeButton_->height() / 2);
    const double lastLeft = width() - scaled(kTabWidth);
    // Measured from both ends, so spare width goes to the middle. There are four positions, so
    // tabs_ must not grow beyond four.
    const double lefts[] = {0, scaled(kTabStep), lastLeft - scaled(kTabStep), lastLeft};
    for (std::size_t index = 0; index < tabs_.size(); ++index) {
        tabs_[index]->sizeChange(scaled(kTabWidth), height());
        tabs_[index]->setX(lefts[index]);
    }
}

}  // namespace yumo::index

#include "app/index/menu.h"

#include "app/index/index.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/icon.h"
#include "framework/system/application.h"

namespace yumo::index {
namespace {

// In millimetres.
constexpr double kBarHeight = 8;
constexpr double kBumpRadius = 5;
constexpr double kWriteButtonSide = 9;

constexpr double kTabWidth = 140;
constexpr double kTabStep = 150;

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
    if (!writeButton_) {
        const double side = kWriteButtonSide * Theme::dpi;
        writeButton_ = Tool::createImage("images/index/menu/write.png", side, side, 0, 0, this);
        addTab(tab::home, "images/index/menu/index.png");
        addTab(tab::feed, "images/index/menu/head.png");
        addTab(tab::memory, "images/index/menu/memory.png");
        addTab(tab::mine, "images/index/menu/my.png");
    }
    layout();
}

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
    if (writeButton_) layout();
    return true;
}

QPointF Menu::bumpCentre() const {
    return {width() / 2, height() - kBumpRadius * Theme::dpi};
}

void Menu::addTab(const QString& caption, const QString& picture) {
    const Args look{prop::icon = picture, prop::fontSize = Theme::fontSize_small,
                    prop::horizontalAlign = HAlign::Center, prop::click = &Menu::iconClick};
    if (application()->name() == caption) {
        look.set(prop::targetColor.name, palette::accent);
        look.set(prop::fontColor.name, palette::accent);
    }
    tabs_.emplace_back(Tool::createIcon(look, caption, scaled(kTabWidth), height()));
    addChild(*tabs_.back());
}

void Menu::layout() {
    writeButton_->moveTo(bumpCentre().x() - writeButton_->width() / 2,
                         bumpCentre().y() - writeButton_->height() / 2);
    const double lastLeft = width() - scaled(kTabWidth);
    const double lefts[] = {0, scaled(kTabStep), lastLeft - scaled(kTabStep), lastLeft};
    for (std::size_t index = 0; index < tabs_.size(); ++index) {
        tabs_[index]->sizeChange(scaled(kTabWidth), height());
        tabs_[index]->setX(lefts[index]);
    }
}

}  // namespace yumo::index

#include "app/event/event_detail_item.h"

#include "app/event/event_join.h"
#include "app/event/event_texts.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/system/application.h"

namespace yumo::event {
namespace {

constexpr double kInset = 20;
constexpr double kGap = 14;
constexpr double kPictureAspect = 2;
constexpr double kRowHeight = 44;
constexpr double kIconSide = 30;
constexpr double kButtonWidth = 240;
constexpr double kButtonHeight = 70;
constexpr double kTagWidth = 120;
constexpr double kIntroductionHeight = 80;
constexpr double kOverlayAlpha = 0.5;
constexpr Color kTagColor = 0xFF9F43;

Args whiteText(Color color = palette::white) {
    return {prop::fontColor = color, prop::fontSize = Theme::fontSize_small, prop::leftMargin = 0,
            prop::rightMargin = 0};
}

}  // namespace

EventDetailItem::EventDetailItem() {
    setArgs({prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
}

void EventDetailItem::refresh() {
    UIComponent::refresh();
    clearChildren();
    count_ = nullptr;
    const double pictureTop = addTitle();
    double bottom = addPicture(pictureTop);
    if (!data()["introduction"].isBlank()) {
        Label& introduction =
            Tool::createParagraph(data()["introduction"], width() - 2 * scaled(kInset), scaled(kInset),
                                  bottom + scaled(kGap), {prop::fontColor = palette::bodyText}, this);
        introduction.sizeChange(introduction.width(),
                                std::max(introduction.height(), scaled(kIntroductionHeight)));
        bottom = introduction.bottomEdge();
    }
    sizeChange(width(), bottom + scaled(kGap));
}

double EventDetailItem::addTitle() {
    const Label& title = Tool::createParagraph(
        data()["title"], width() - 2 * scaled(kInset), scaled(kInset), scaled(kGap),
        {prop::fontSize = Theme::fontSize_big, prop::bold = true, prop::horizontalAlign = HAlign::Center},
        this);
    return title.bottomEdge() + scaled(kGap);
}

double EventDetailItem::addPicture(double top) {
    const double pictureHeight = width() / kPictureAspect;
    Tool::createImage2(data()["ico"], width(), pictureHeight, 0, top,
                       {prop::fillMode = FillMode::Clip, prop::background = true,
                        prop::backgroundColor = palette::emptyFrame},
                       this);
    addOverlay(top, pictureHeight);
    return top + pictureHeight;
}

void EventDetailItem::addOverlay(double top, double height) {
    auto& overlay =
        build<UIComponent>({prop::y = top, prop::width = width(), prop::height = height,
                            prop::backgroundColor = palette::black, prop::backgroundAlpha = kOverlayAlpha});
    overlay.refresh();
    const double inset = scaled(kInset);
    const double side = scaled(kIconSide);
    const double rowHeight = scaled(kRowHeight);
    const double textX = inset + side + scaled(kGap) / 2;
    const double textWidth = width() - textX - inset - scaled(kTagWidth);
    double y = scaled(kGap);
    const auto addRow = [&](const char* icon, const Value& text, Color color) {
        if (icon) Tool::createImage2(icon, side, side, inset, y + (rowHeight - side) / 2, {}, &overlay);
        Tool::createLabel(text, icon ? textWidth : width() - 2 * inset, rowHeight, icon ? textX : inset, y,
                          whiteText(color), &overlay);
        y += rowHeight;
    };
    addRow("images/head/time.png", data()["applyEndTime"], palette::accent);
    addRow("images/head/location.png", data()["location"], palette::white);
    addRow(nullptr, suitableAgeText(data()), palette::white);
    if (!data()["lastType"].isBlank()) {
        Tool::createLabel(data()["lastType"], scaled(kTagWidth), rowHeight, width() - scaled(kTagWidth),
                          scaled(kGap),
                          {prop::background = true, prop::backgroundColor = kTagColor,
                           prop::backgroundAlpha = 1, prop::fontColor = palette::white,
                           prop::horizontalAlign = HAlign::Center, prop::fontSize = Theme::fontSize_small},
                          &overlay);
    }
    const double buttonWidth = scaled(kButtonWidth);
    button_ = Tool::createLabel(
        data()["buttonLab"], buttonWidth, scaled(kButtonHeight), (width() - buttonWidth) / 2,
        y + scaled(kGap),
        {prop::background = true, prop::backgroundColor = palette::accent, prop::backgroundAlpha = 1,
         prop::fontColor = palette::white, prop::horizontalAlign = HAlign::Center,
         prop::cornerRadius = scaled(kButtonHeight) / 2, prop::mouseOverColor = palette::darkAccent},
        &overlay);
    styleButton();
    if (data()["joinNum"].toInt() > 0) showCount();
}

/// Only an event still open to this baby takes a tap.
void EventDetailItem::styleButton() {
    button_->setValue(data()["buttonLab"]);
    const bool opens = data()["buttonLab"] == joinLabel::open;
    button_->setMouseOverrideEffect(opens);
    button_->setClick(opens ? Handler([this] { signup(); }) : Handler());
}

void EventDetailItem::showCount() {
    if (!count_) {
        count_ = Tool::createLabel({}, width(), scaled(kRowHeight), 0, button_->bottomEdge(),
                                   {prop::fontColor = palette::accent, prop::horizontalAlign = HAlign::Center,
                                    prop::fontSize = Theme::fontSize_small},
                                   button_->getParent());
    }
    count_->setValue(joinCountText(data()));
}

void EventDetailItem::signup() {
    if (const Ref<Application> stack = application()) stack->addPage(create<EventJoin>(data()));
}

void EventDetailItem::refreshJoinNum() {
    styleButton();
    showCount();
}

}  // namespace yumo::event

/*
 * Builds a card from top to bottom: a tip picture, then a white panel with title, description,
 * remark and button. Everything is measured in one pass on the first refresh, each part starting
 * from the bottom of the one before, and the card ends up as high as its text needs. Width, title,
 * data, margins and the close button setting must therefore be in place before that refresh.
 */
#include "app/home/menu_detail.h"

#include "app/palette.h"
#include "app/tool.h"
#include "framework/system/pop_up.h"

namespace yumo::home {
namespace {

constexpr double kMargin = 20;
constexpr double kTipWidth = 244;
constexpr double kTipHeight = 96;
constexpr double kTitleHeight = 70;
constexpr double kTitleScale = 1.2;
constexpr double kCloseSide = 60;
constexpr double kCloseTop = 10;
constexpr double kTextGap = 10;
constexpr double kTextSpacing = 15;
constexpr double kRemarkGap = 15;
constexpr double kButtonGap = 40;
constexpr double kButtonHeight = 60;
constexpr double kButtonInset = 10;
constexpr double kPanelEnd = 20;

}  // namespace

MenuDetail::MenuDetail() : left_(scaled(kMargin)), right_(scaled(kMargin)) {}

void MenuDetail::refresh() {
    // Building comes first, so that the base refresh finds the children. Later calls reuse them,
    // and new data does not change the texts.
    if (!built_) build();
    UIComponent::refresh();
}

void MenuDetail::build() {
    built_ = true;
    Tool::createImage2("images/tip.png", scaled(kTipWidth), scaled(kTipHeight), width() - scaled(kTipWidth),
                       0, {}, this);

    auto& panel = create<UIComponent>();
    // The panel starts where the tip picture ends; its height is left open until the button has
    // been placed.
    panel.setArgs({prop::y = scaled(kTipHeight), prop::width = width(),
                   prop::backgroundColor = palette::white, prop::cornerRadius = 2 * Theme::cornerRadius});
    Tool::createLabel(title(), width(), scaled(kTitleHeight), 0, 0,
                      {prop::horizontalAlign = HAlign::Center, prop::fontColor = palette::accent,
                       prop::fontSize = kTitleScale * Theme::fontSize_big},
                      &panel);
    // This button closes the card without running the button action. It fits the title row
    // exactly: 10 + 60 = 70.
    if (needCloseButton_) {
        Tool::createImage2("images/home/close.png", scaled(kCloseSide), scaled(kCloseSide),
                           width() - right_ - scaled(kCloseSide), scaled(kCloseTop), {}, &panel,
                           [] { PopUp::close(); });
    }

    const double textWidth = width() - left_ - right_;
    const Args textStyle{prop::fontSize = Theme::fontSize_big, prop::leading = scaled(kTextSpacing)};
    // Paragraph heights depend on the text, so the remark and the button are placed by
    // bottomEdge() instead of fixed positions.
    Label& content = Tool::createParagraph(data()["content"], textWidth, left_,
                                           scaled(kTitleHeight + kTextGap), textStyle, &panel);
    Label& remark = Tool::createParagraph(data()["analysis"], textWidth, left_,
                                          content.bottomEdge() + scaled(kRemarkGap), textStyle, &panel);
    remark.setFontColor(palette::accent);
    remark.refresh();

    // The button is inset further than the text. With a card 480 wide and a scale of 1, it starts
    // at 20 + 10 = 30 and is 480 - 30 - 20 - 10 = 420 wide.
    const double buttonLeft = left_ + scaled(kButtonInset);
    Label& button =
        Tool::createLabel(data()["buttonLabel"], width() - buttonLeft - right_ - scaled(kButtonInset),
                          scaled(kButtonHeight), buttonLeft, remark.bottomEdge() + scaled(kButtonGap),
                          {prop::fontColor = palette::white, prop::fontSize = Theme::fontSize_big,
                           prop::background = true, prop::backgroundColor = palette::accent,
                           prop::cornerRadius = Theme::cornerRadius, prop::horizontalAlign = HAlign::Center,
                           prop::mouseOverrideEffect = true, prop::mouseOverAlpha = 0.7},
                          &panel);
    button.setClick([this] { pressButton(); });

    // The panel's height must be set before its bottom edge gives the card's height, which the
    // caller needs for centring.
    panel.setHeight(button.bottomEdge() + scaled(kPanelEnd));
    attach(panel);
    setHeight(panel.bottomEdge());
}

void MenuDetail::pressButton() {
    // Closing tears the card down.
    const Function action = buttonClick_;
    PopUp::close();
    // Running the action after the close lets it open a page without the card in front. With no
    // action set, the button only closes.
    if (action) action.call();
}

}  // namespace yumo::home

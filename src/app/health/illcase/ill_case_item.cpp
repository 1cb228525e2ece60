/*
 * Draws the card of one illness case: name and age with an arrow picture at their right, and below
 * a dividing line a strip with the dates. The first refresh lays out the labels and fixes the
 * height. Each refresh then fills in the texts, a step the list also calls on its own when only
 * the record has changed.
 */
#include "app/health/illcase/ill_case_item.h"

#include "app/health/illcase/ill_case_rows.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"

namespace yumo::health {
namespace {

using user::UserService;

constexpr double kInset = 20;
constexpr double kTitleHeight = 60;
constexpr double kAgeHeight = 44;
constexpr double kStripHeight = 64;
constexpr double kArrowWidth = 60;
constexpr double kArrowHeight = 32;

}  // namespace

IllCaseItem::IllCaseItem() {
    setBackgroundColor(palette::white);
    setBackgroundAlpha(1);
    setBorder(true);
    setBorderColor(palette::outline);
    setCornerRadius(Theme::cornerRadius);
}

void IllCaseItem::refresh() {
    const double inset = scaled(kInset);
    // Keeps room for the arrow: before scaling, a card 600 wide leaves 600 - 2 * 20 - 60 = 500 for
    // the text.
    const double textWidth = width() - 2 * inset - scaled(kArrowWidth);
    // The children are made once, from the width the card has at that moment, so the width must be
    // set before the first refresh.
    if (!title_) {
        title_ = Tool::createLabel(
            {}, textWidth, scaled(kTitleHeight), inset, inset,
            {prop::fontSize = Theme::fontSize_big, prop::fontColor = palette::accent, prop::leftMargin = 0},
            this);
        age_ = Tool::createLabel({}, textWidth, scaled(kAgeHeight), inset, title_->bottomEdge(),
                                 {prop::fontSize = Theme::fontSize_small,
                                  prop::fontColor = palette::secondaryText, prop::leftMargin = 0},
                                 this);
        // Centred on the name and age lines together: (60 + 44 - 32) / 2 = 36 below the inset,
        // before scaling.
        Tool::createImage2("images/more.png", scaled(kArrowWidth), scaled(kArrowHeight),
                           width() - inset - scaled(kArrowWidth),
                           inset + (scaled(kTitleHeight + kAgeHeight) - scaled(kArrowHeight)) / 2, {}, this);
        addChild(Tool::createGapUI(palette::divider, width(), 2, 1, 0, age_->bottomEdge() + inset / 2));
        dates_ = Tool::createLabel({}, width() - 2 * inset, scaled(kStripHeight), inset,
                                   age_->bottomEdge() + inset / 2,
                                   {prop::fontSize = Theme::fontSize_small,
                                    prop::fontColor = palette::bodyText, prop::leftMargin = 0},
                                   this);
        setHeight(dates_->bottomEdge());
    }
    UIComponent::refresh();
    refreshIllCaseInfo(data());
}

void IllCaseItem::refreshIllCaseInfo(const Value& record) {
    // Before the first refresh there are no labels to fill; that refresh will show data().
    if (!title_) return;
    title_->setValue(record["title"]);
    age_->setValue(UserService::getCurrentBabyAgeText(Tool::dateOf(record["illTime"])));
    dates_->setValue(illcase::illAndCureLine(record));
}

}  // namespace yumo::health

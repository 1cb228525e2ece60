/*
 * Draws one row: icon and name on the left, an arrow on the right, and a summary in the space
 * between. Optional parts claim their room first, the date from the summary's width and the age
 * from its height. Each refresh clears the children and builds them again from the current fields,
 * so changed fields show only after another refresh.
 */
#include "app/health/health_item.h"

#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"

namespace yumo::health {
namespace {

using user::UserService;

constexpr double kHeight = 120;
constexpr double kInset = 20;
constexpr double kPictureSide = 70;
constexpr double kNameWidth = 160;
constexpr double kArrowWidth = 60;
constexpr double kArrowHeight = 32;
constexpr double kDateWidth = 170;

}  // namespace

HealthItem::HealthItem() {
    setHeight(scaled(kHeight));
    setBackgroundColor(palette::white);
    setBackgroundAlpha(1);
}

void HealthItem::refresh() {
    UIComponent::refresh();
    clearChildren();
    const double inset = scaled(kInset);
    const double side = scaled(kPictureSide);
    Tool::createImage2(icon_, side, side, inset, (height() - side) / 2, {}, this);
    const double nameX = inset + side;
    Tool::createLabel(iconText_, scaled(kNameWidth), height(), nameX, 0,
                      {prop::fontSize = Theme::fontSize_big}, this);

    // Unscaled, in a row 720 wide, the arrow starts at 720 - 20 - 60 = 640.
    const double arrowX = width() - inset - scaled(kArrowWidth);
    Tool::createImage2("images/more.png", scaled(kArrowWidth), scaled(kArrowHeight), arrowX,
                       (height() - scaled(kArrowHeight)) / 2, {}, this);
    const QDateTime day = Tool::dateOf(dateline_);
    double summaryEnd = arrowX;
    if (needDate_) {
        // The date column sits against the arrow and pushes the summary's end from 640 to 470. An
        // invalid day gives an empty text, but the column keeps its room.
        summaryEnd -= scaled(kDateWidth);
        Tool::createLabel(day.toString("yyyy-MM-dd"), scaled(kDateWidth), height(), summaryEnd, 0,
                          {prop::fontSize = Theme::fontSize_small, prop::fontColor = palette::secondaryText,
                           prop::horizontalAlign = HAlign::Right},
                          this);
    }
    // The summary starts at 20 + 70 + 160 = 250, which leaves it 220 with a date and 390 without.
    const double summaryX = nameX + scaled(kNameWidth);
    // An age needs a valid day to be counted to, so a request for it is ignored without one.
    const bool showsAge = needAge_ && day.isValid();
    // With an age, the summary rests on the bottom of the upper half and the age hangs from the
    // top of the lower half, so the two lines meet in the middle. Alone, the summary is centred
    // over the full height.
    const double summaryHeight = showsAge ? height() / 2 : height();
    Tool::createLabel(info_, summaryEnd - summaryX, summaryHeight, summaryX, 0,
                      {prop::fontSize = Theme::fontSize_big, prop::fontColor = palette::accent,
                       prop::verticalAlign = showsAge ? VAlign::Bottom : VAlign::Center},
                      this);
    if (!showsAge) return;
    Tool::createLabel(UserService::getCurrentBabyAgeText(day), summaryEnd - summaryX, height() / 2, summaryX,
                      height() / 2,
                      {prop::fontSize = Theme::fontSize_small, prop::fontColor = palette::secondaryText,
                       prop::verticalAlign = VAlign::Top},
                      this);
}

}  // namespace yumo::health

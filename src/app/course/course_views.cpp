/*
 * Builds small interface pieces inside a component that the caller passes in, from star rows and
 * pills to rating badges and the frame of a summary row. Positions are worked out from the sizes
 * at the time of the call, so a row needs its final width and height before its frame is added.
 * The introduction is the one piece with state: it keeps weak references to its box, text and
 * toggle, and a tap swaps the text, moves the toggle and resizes the box. A last helper wraps a
 * component in a new page and pushes it.
 */
#include "app/course/course_views.h"

#include "app/course/course_rules.h"
#include "app/course/stars.h"
#include "app/markup.h"
#include "app/palette.h"
#include "app/task/progress_bar.h"
#include "app/tool.h"
#include "framework/component/page.h"
#include "framework/system/application.h"

namespace yumo::course {
namespace {

constexpr double kDisplayStarBorder = 2;
constexpr double kPillHeight = 40;
constexpr double kPillPadding = 16;
constexpr double kIntroductionHeight = 80;
constexpr double kToggleWidth = 170;
constexpr double kToggleHeight = 40;
constexpr double kCircleSide = 200;
constexpr double kCircleStar = 22;
constexpr double kCircleScore = 44;
constexpr double kCircleLine = 3;
// Turns a font size into the height of its label: the score's 44 gives 66.
constexpr double kLineSpacing = 1.5;
constexpr double kBarWidth = 315;
constexpr double kBarHeight = 18;
constexpr Color kTrackColor = 0xCACACA;
constexpr double kSummaryInset = 20;
constexpr double kSummaryPicture = 130;
constexpr double kSummaryArrow = 36;
// Introduction::expend tells its two states apart by looking for 展开 in the toggle's text, so this
// caption must contain it and kLess must not.
constexpr const char* kMore = "【展开更多】";
constexpr const char* kLess = "【收起】";

}  // namespace

Stars& ratingStars(const Value& rating, double height, double x, double y, UIComponent& parent) {
    // With five stars of height 30, the gap is 10 and the row is 5 * 30 + 4 * 10 = 190 wide.
    const double gap = height / 3;
    Stars& row = Tool::createStars2(kMostStars * height + (kMostStars - 1) * gap, height, x, y, gap,
                                    starPercent(rating), kStarColor, scaled(kDisplayStarBorder), kStarColor);
    parent.addChild(row);
    return row;
}

// The gap is made of no-break spaces because ordinary ones in a row collapse into one when the
// text is shown as HTML.
QString captioned(const QString& caption, const Value& value, int gap) {
    return markup::styled(caption, {.color = palette::bodyText}) + QString(gap, QChar(0x00A0)) +
           markup::styled(value, {.color = palette::accent});
}

Label& addPill(const Value& text, double x, double y, UIComponent& parent, const Handler& click) {
    Label& pill = Tool::createLabel(
        text, 0, scaled(kPillHeight), x, y,
        {prop::background = true, prop::backgroundColor = palette::accent, prop::backgroundAlpha = 1,
         prop::cornerRadius = scaled(kPillHeight) / 2, prop::fontColor = palette::white,
         prop::fontSize = Theme::fontSize_small, prop::leftMargin = scaled(kPillPadding),
         prop::rightMargin = scaled(kPillPadding), prop::horizontalAlign = HAlign::Center},
        &parent);
    // The label was made with width 0 and gets its real width here, after its text, font size and
    // margins are set.
    pill.fitWidth();
    if (click) pill.setClick(click);
    return pill;
}

void Introduction::add(UIComponent& box, const Value& brief, double x, double y, double width) {
    box_ = &box;
    brief_ = brief.toString();
    // An empty brief returns before fitBox, so the box keeps the size it had.
    if (brief_.isEmpty()) return;
    Label& text = Tool::createLabel(
        shortBrief(brief), width, scaled(kIntroductionHeight), x, y,
        {prop::multiline = true, prop::wordWrap = true, prop::leftMargin = 0, prop::rightMargin = 0,
         prop::verticalAlign = VAlign::Top, prop::fontColor = palette::bodyText},
        &box);
    text_ = &text;
    if (isBriefCut(brief)) {
        Label& toggle = Tool::createLabel(
            kMore, scaled(kToggleWidth), scaled(kToggleHeight), x + width - scaled(kToggleWidth),
            text.bottomEdge(),
            {prop::fontColor = palette::accent, prop::rightMargin = 0, prop::horizontalAlign = HAlign::Right},
            &box);
        // The handler captures this object's address, so the Introduction must live as long as the
        // toggle can be tapped.
        toggle.setClick([this](Label& tapped) { expend(tapped); });
        toggle_ = &toggle;
    }
    fitBox();
}

void Introduction::expend(Label& toggle) {
    if (!text_) return;
    const bool expand = toggle.getText().contains("展开");
    toggle.setValue(expand ? kLess : kMore);
    text_->setValue(expand ? brief_ : shortBrief(brief_));
    // The text is refitted before the toggle reads its bottom edge, and the toggle is moved before
    // fitBox reads the toggle's. In another order the box would be sized from the old positions.
    text_->fitHeight();
    toggle.setY(text_->bottomEdge());
    fitBox();
}

void Introduction::fitBox() {
    if (!box_ || !text_) return;
    // A toggle stands below the text, so when there is one it marks the bottom of the content.
    const double bottom = toggle_ ? toggle_->bottomEdge() : text_->bottomEdge();
    box_->sizeChange(box_->width(), bottom + scaled(kPillPadding));
}

double addSummaryFrame(UIComponent& row, const Value& picture, const QString& defaultImage, bool clip) {
    const double inset = scaled(kSummaryInset);
    const double side = scaled(kSummaryPicture);
    Tool::createImage2(
        picture, side, side, inset, (row.height() - side) / 2,
        {prop::defaultImage = defaultImage, prop::fillMode = clip ? FillMode::Clip : FillMode::Adapt}, &row);
    const double arrow = scaled(kSummaryArrow);
    Tool::createImage2("images/arrow.png", arrow, arrow, row.width() - inset - arrow,
                       (row.height() - arrow) / 2, {}, &row);
    row.addChild(Tool::createGapUI(palette::outline, row.width(), 1, 1, 0, row.height() - 1));
    // Before scaling this is 130 + 2 * 20 = 170: the picture with an inset on either side.
    return side + 2 * inset;
}

double summaryTextWidth(const UIComponent& row, double textX) {
    // In unscaled numbers, a row 750 wide with textX 170 leaves 750 - 170 - 36 - 40 = 504. The
    // texts then end at 674, one inset before the arrow, which starts at 694.
    return row.width() - textX - scaled(kSummaryArrow) - 2 * scaled(kSummaryInset);
}

UIComponent& addRatingCircle(const Value& rating, const QString& foot, double x, double y,
                             UIComponent& parent) {
    const double side = scaled(kCircleSide);
    auto& circle = parent.build<UIComponent>(
        {prop::x = x, prop::y = y, prop::width = side, prop::height = side, prop::cornerRadius = side / 2,
         prop::border = true, prop::borderColor = palette::accent, prop::borderSize = scaled(kCircleLine)});
    // The score, the stars and the foot stand as one block in the middle of the circle.
    const double scoreHeight = scaled(kCircleScore) * kLineSpacing;
    const double star = scaled(kCircleStar);
    const double footHeight = foot.isEmpty() ? 0 : Theme::fontSize * kLineSpacing;
    // Before scaling and without a foot, 200 - 66 - 22 leaves 112, so the block starts at 56 and
    // has 56 below it.
    double top = (side - scoreHeight - star - footHeight) / 2;
    Tool::createLabel(scoreText(rating), side, scoreHeight, 0, top,
                      {prop::fontColor = palette::accent, prop::fontSize = scaled(kCircleScore),
                       prop::bold = true, prop::horizontalAlign = HAlign::Center},
                      &circle);
    top += scoreHeight;
    // Has to match the width that ratingStars works out, with its gap of a third of a star, or the
    // row would stand off centre.
    const double starsWidth = kMostStars * star + (kMostStars - 1) * star / 3;
    ratingStars(rating, star, (side - starsWidth) / 2, top, circle);
    if (!foot.isEmpty()) {
        Tool::createLabel(foot, side, footHeight, 0, top + star,
                          {prop::fontColor = palette::secondaryText, prop::horizontalAlign = HAlign::Center},
                          &circle);
    }
    return circle;
}

UIComponent& addShareBar(double share, double x, double y, UIComponent& parent) {
    task::ProgressBar& bar = Tool::createProgressBar(scaled(kBarWidth), scaled(kBarHeight), x, y, kTrackColor,
                                                     palette::accent, share);
    parent.addChild(bar);
    return bar;
}

void pushPlainPage(UIComponent& opener, const QString& title, UIComponent& middle) {
    auto& page = create<Page>();
    page.setTitle(title);
    page.setPageMiddle(middle);
    // If the opener yields no application, no page is pushed.
    if (Ref<Application> stack = opener.application()) stack->addPage(page);
}

}  // namespace yumo::course

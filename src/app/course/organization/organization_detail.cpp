/*
 * Shows an organisation's profile above its ratings, in a scrolling column built once from data().
 * Both parts place their children by hand within a box of their own, each position being worked
 * out from the ones before. Data and width therefore have to be set before the first refresh().
 * The rating rows follow kAspects, the same table from which the evaluation form makes its rows.
 */
#include "app/course/organization/organization_detail.h"

#include "app/course/course_rules.h"
#include "app/course/course_views.h"
#include "app/course/stars.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/reflect/describe.h"

namespace yumo::course::organization {
namespace {

// Sizes in design units; each is scaled where a method uses it.
constexpr double kInset = 20;
constexpr double kLogo = 160;
constexpr double kLineHeight = 50;
constexpr double kIconSide = 30;
constexpr double kRowHeight = 52;
constexpr double kCaptionWidth = 190;
constexpr double kStarSide = 26;

}  // namespace

const ClassInfo& OrganizationDetail::staticClass() {
    static const ClassInfo info =
        Describe<OrganizationDetail, VGroup>("kelo.yumo.course.organization.OrganizationDetail");
    return info;
}

OrganizationDetail::OrganizationDetail() {
    setVerticalScrollEnabled(true);
    setGap(scaled(kInset));
}

void OrganizationDetail::refresh() {
    VGroup::refresh();
    if (numChildren() > 0) return;
    createProfile();
    createStarLevel();
}

void OrganizationDetail::createProfile() {
    const double inset = scaled(kInset);
    const double logo = scaled(kLogo);
    // The logo with an inset on each side: 160 + 2 * 20 = 200 high.
    auto& box = build<UIComponent>({prop::width = width(), prop::height = logo + 2 * inset});
    Tool::createImage2(data()["icon"], logo, logo, inset, inset,
                       {prop::defaultImage = "images/course/defaultOrgLogo.png"}, &box);
    // Text begins to the right of the logo and both its insets, at 200. With a width of 720 that
    // leaves 500 for it, after the right inset.
    const double x = logo + 2 * inset;
    const double line = scaled(kLineHeight);
    const double textWidth = width() - x - inset;
    Tool::createLabel(data()["name"], textWidth, line, x, inset,
                      {prop::bold = true, prop::fontSize = Theme::fontSize_big, prop::leftMargin = 0}, &box);
    const double icon = scaled(kIconSide);
    // Name, telephone and address take lines of 50 at 20, 70 and 120. An icon of 30 is centred in
    // its line, 10 from the line's top.
    Tool::createImage2("images/course/telephone.png", icon, icon, x, inset + line + (line - icon) / 2, {},
                       &box);
    // Moved right by the icon's width and narrowed by the same amount, so the right edge stays in
    // line with the name's.
    Tool::createLabel(data()["telephone"], textWidth - icon, line, x + icon, inset + line,
                      {prop::fontColor = palette::accent}, &box);
    Tool::createImage2("images/course/address.png", icon, icon, x, inset + 2 * line + (line - icon) / 2, {},
                       &box);
    Tool::createLabel(data()["address"], textWidth - icon, line, x + icon, inset + 2 * line,
                      {prop::fontColor = palette::secondaryText, prop::fontSize = Theme::fontSize_small},
                      &box);
    // The introduction starts at the box's original lower edge, below the logo, and spans the
    // width between the insets.
    introduction_.add(box, data()["brief"], inset, logo + 2 * inset, width() - 2 * inset);
}

void OrganizationDetail::createStarLevel() {
    const double inset = scaled(kInset);
    const double rowHeight = scaled(kRowHeight);
    // Six rows are the heading and five aspects: 2 * 20 + 6 * 52 = 352. The 6 is not taken from
    // kAspects, so a change to that table has to be matched here.
    auto& panel = build<UIComponent>({prop::width = width(), prop::height = 2 * inset + 6 * rowHeight});
    Tool::createLabel("口碑消费影响力指数", width() - 2 * inset, rowHeight, inset, 0,
                      {prop::fontColor = palette::secondaryText, prop::leftMargin = 0}, &panel);
    const UIComponent& circle = addRatingCircle(data()["starLevel"], {}, inset, rowHeight + inset, panel);
    // The rows start from the circle's actual right edge, so they move along with its size.
    const double x = circle.rightEdge() + inset;
    const double star = scaled(kStarSide);
    for (int row = 0; row < std::ssize(kAspects); ++row) {
        // The first row lies below the heading: the rows start at 52, 104 and so on to 260, and
        // the last ends at 312, leaving the two insets free beneath.
        const double y = rowHeight + row * rowHeight;
        const Value rating = data()[kAspects[row].key];
        Tool::createLabel(kAspects[row].caption, scaled(kCaptionWidth), rowHeight, x, y,
                          {prop::fontColor = palette::secondaryText, prop::leftMargin = 0,
                           prop::fontSize = Theme::fontSize_small},
                          &panel);
        const UIComponent& stars =
            ratingStars(rating, star, x + scaled(kCaptionWidth), y + (rowHeight - star) / 2, panel);
        // The score takes whatever width is left between the stars and the right inset.
        Tool::createLabel(
            scoreText(rating) + "分", width() - stars.rightEdge() - inset, rowHeight, stars.rightEdge(), y,
            {prop::fontColor = palette::secondaryText, prop::fontSize = Theme::fontSize_small}, &panel);
    }
}

}  // namespace yumo::course::organization

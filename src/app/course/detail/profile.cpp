#include "app/course/detail/profile.h"

#include "app/course/course_rules.h"
#include "app/course/course_views.h"
#include "app/course/stars.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/reflect/describe.h"

namespace yumo::course::detail {
namespace {

/// Room for the name, the stars and two lines of the brief, which a narrow phone wraps.
constexpr double kHeight = 196;
constexpr double kInset = 20;
constexpr double kLineHeight = 42;
constexpr double kStarSide = 24;
constexpr int kBriefLength = 27;

}  // namespace

const ClassInfo& Profile::staticClass() {
    static const ClassInfo info = Describe<Profile, SummaryRow>("kelo.yumo.course.detail.Profile");
    return info;
}

Profile::Profile() : SummaryRow(kHeight, false) {}

void Profile::addTexts(double x) {
    const double inset = scaled(kInset);
    const double textWidth = summaryTextWidth(*this, x);
    const double line = scaled(kLineHeight);
    Tool::createLabel(data()["name"], textWidth, line, x, inset,
                      {prop::bold = true, prop::fontSize = Theme::fontSize_big, prop::leftMargin = 0}, this);
    const double star = scaled(kStarSide);
    const Stars& stars = ratingStars(data()["starLevel"], star, x, inset + line + (line - star) / 2, *this);
    Tool::createLabel(scoreText(data()["starLevel"]) + "分", textWidth, line, stars.rightEdge(), inset + line,
                      {prop::fontColor = palette::secondaryText, prop::fontSize = Theme::fontSize_small},
                      this);
    // Its 27 characters and the dots are wider than the room beside the picture in the small font, so the
    // brief wraps onto a second line rather than being cut through a character on one.
    Tool::createParagraph(cut(data()["brief"].toString(), kBriefLength, kBriefLength), textWidth, x,
                          inset + 2 * line + scaled(4),
                          {prop::fontColor = palette::secondaryText, prop::fontSize = Theme::fontSize_small},
                          this);
}

}  // namespace yumo::course::detail

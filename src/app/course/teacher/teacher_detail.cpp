/*
 * Builds a teacher's page from the record in two parts, the profile box and the rating panel. Both
 * are made once, while the page has no children, so the record must be set before that refresh.
 * The profile places its pieces from fixed sizes, whereas the panel starts its histogram where the
 * rating circle ends. A tap on the organisation pill goes to the handler the page's owner has set.
 */
#include "app/course/teacher/teacher_detail.h"

#include "app/course/course_rules.h"
#include "app/markup.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/reflect/describe.h"
#include "framework/tools/math_util.h"

namespace yumo::course::teacher {
namespace {

constexpr double kInset = 20;
constexpr double kPortraitWidth = 170;
constexpr double kPortraitHeight = 200;
constexpr double kLineHeight = 46;
constexpr double kPanelHeight = 260;
constexpr double kCaptionWidth = 64;
constexpr double kShareWidth = 96;
constexpr double kRowHeight = 44;

// The name line is put together with `markup::styled`, so its label has to read the text as HTML.
Args lineStyle() {
    return {prop::isHtmlText = true, prop::leftMargin = 0};
}

}  // namespace

const ClassInfo& TeacherDetail::staticClass() {
    static const ClassInfo info = Describe<TeacherDetail, VGroup>("kelo.yumo.course.teacher.TeacherDetail");
    return info;
}

TeacherDetail::TeacherDetail() {
    setVerticalScrollEnabled(true);
    setGap(scaled(kInset));
}

void TeacherDetail::refresh() {
    VGroup::refresh();
    if (numChildren() > 0) return;
    createProfile();
    createStarLevel();
}

void TeacherDetail::createProfile() {
    const double inset = scaled(kInset);
    auto& box = build<UIComponent>({prop::width = width(), prop::height = scaled(kPortraitHeight)});
    Tool::createImage2(
        data()["icon"], scaled(kPortraitWidth), scaled(kPortraitHeight), inset, inset,
        {prop::defaultImage = "images/course/defaultTeaImg.png", prop::fillMode = FillMode::Clip}, &box);
    // The facts start to the right of the portrait, at 170 + 2 * 20 = 210 units, level with its
    // top.
    addFacts(box, scaled(kPortraitWidth) + 2 * inset, inset);
    // The name goes below the portrait, at 200 + 2 * 20 = 240 units.
    const double nameY = scaled(kPortraitHeight) + 2 * inset;
    QString name = markup::styled(data()["name"], {.bold = true});
    const QDateTime birthday = Tool::dateOf(data()["birthday"]);
    // Without a valid birthday the line holds the name alone.
    if (birthday.isValid()) {
        // HTML runs ordinary spaces together into one; the non-breaking ones keep the distance
        // between name and age.
        name += "\u00A0\u00A0" + markup::styled(user::UserService::getCurrentAgeText(birthday, false),
                                                {.color = palette::secondaryText});
    }
    Tool::createLabel(name, width() - 2 * inset, scaled(kLineHeight), inset, nameY, lineStyle(), &box);
    // The box was created as high as the portrait and now takes in the name line and an inset: 240
    // + 46 + 20 = 306 units. The introduction is added at 286, right under the name.
    box.sizeChange(width(), nameY + scaled(kLineHeight) + inset);
    introduction_.add(box, data()["brief"], inset, nameY + scaled(kLineHeight), width() - 2 * inset);
}

void TeacherDetail::addFacts(UIComponent& box, double x, double y) {
    const double line = scaled(kLineHeight);
    const double width = this->width() - x - scaled(kInset);
    Tool::createLabel(captioned("【所授课程】", data()["course"], 2), width, line, x, y, lineStyle(), &box);
    Tool::createLabel(captioned("【毕业院校】", data()["school"], 2), width, line, x, y + line, lineStyle(),
                      &box);
    Tool::createLabel(captioned("【从业年限】", data()["years"].toString() + "年", 2), width, line, x,
                      y + 2 * line, lineStyle(), &box);
    // The pill is the last piece, so a blank organisation can end the method here; a fact added
    // later belongs above this line.
    if (data()["deptName"].isBlank()) return;
    // `deptClick_` is read when the pill is tapped, not when it is built, so a handler set after
    // the refresh still works.
    Label& pill = addPill(data()["deptName"], x, y + 3 * line + scaled(10), box,
                          [this](UIComponent& tapped) { tapped.executeEvent(deptClick_); });
    // The handler receives the pill and no teacher, so the pill carries the record;
    // `viewOrganization` takes the organisation's id from it.
    pill.setData(data());
}

void TeacherDetail::createStarLevel() {
    const double inset = scaled(kInset);
    auto& panel = build<UIComponent>({prop::width = width(), prop::height = scaled(kPanelHeight)});
    const Value counts = data()["starLevelArr"];
    const StarCounts stars = starCountsOf(counts);
    // The fraction is cut off first, so that formatting cannot round the number up: 12.7 gives
    // "12人", not "13人".
    const QString people = MathUtil::ToFixed(std::trunc(stars.people), 0) + "人";
    const UIComponent& circle = addRatingCircle(averageStars(counts, true), people, inset, inset, panel);
    const std::array<double, kMostStars> shares = starShares(counts);
    const double x = circle.rightEdge() + inset;
    const double rowHeight = scaled(kRowHeight);
    // Row 0 stands for the most stars and the last row for one, so `shares` has to run in that
    // same descending order.
    for (int row = 0; row < kMostStars; ++row) {
        const double y = inset + row * rowHeight;
        Tool::createLabel(QString::number(kMostStars - row) + "星", scaled(kCaptionWidth), rowHeight, x, y,
                          {prop::fontColor = palette::bodyText, prop::leftMargin = 0}, &panel);
        // Shares are percentages while the bar takes a fraction: 45 becomes 0.45 here and "45.0%"
        // in the label beside it. The 9 units lift the bar's top above the middle of the row.
        const UIComponent& bar =
            addShareBar(shares[row] / 100, x + scaled(kCaptionWidth), y + rowHeight / 2 - scaled(9), panel);
        Tool::createLabel(MathUtil::ToFixed(shares[row], 1) + "%", scaled(kShareWidth), rowHeight,
                          bar.rightEdge(), y,
                          {prop::fontColor = palette::secondaryText, prop::fontSize = Theme::fontSize_small,
                           prop::horizontalAlign = HAlign::Right},
                          &panel);
    }
}

}  // namespace yumo::course::teacher

/*
 * Draws single stars and lines five of them up as a rating row that can also take a rating. The
 * row builds its stars on the first refresh, and shareOf splits the row's percent among them. A
 * chosen rating has no field of its own: setValue recolours the stars and getValue reads the
 * answer back from their colours. Both therefore work on the stars that exist, so before the first
 * refresh setValue changes nothing and getValue gives 0.
 */
#include "app/course/stars.h"

#include <QPainterPath>
#include <numbers>

#include "framework/system/alert.h"

namespace yumo::course {
namespace {

constexpr int kStarCount = 5;
constexpr double kStarShare = 100.0 / kStarCount;
constexpr double kDefaultGap = 15;
constexpr double kStarSide = 30;
/// Where the fill colour begins to blend into white, as a share of the gradient's box.
constexpr double kBlendStart = 250.0 / 255;

// The sine is subtracted because y grows downward on screen: with centre (15, 15), radius 15 and
// 90 degrees the point is (15, 0), the top.
QPointF onCircle(QPointF centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {centre.x() + radius * std::cos(radians), centre.y() - radius * std::sin(radians)};
}

}  // namespace

Star::Star() {
    setMouseOverrideEffect(true);
    setBorderColor(0xFF0000);
    setBorderSize(1);
}

void Star::_drawSkin(const SkinColors& /*colors*/) {
    platform::Graphics& surface = graphics();
    surface.clear();
    if (border()) {
        surface.setStroke({borderSize(), borderColor(), 1});
    } else {
        surface.clearStroke();
    }
    const double side = width();
    if (background()) {
        // The gradient's box is as wide as the star and slides left by the unfilled share. With
        // side 30 and percent 40 the shift is 18, so the box runs from -18 to 12 and the star is
        // white from 12 on.
        const double shift = (100 - percent_) / 100 * side;
        surface.setGradientFill({.start = {-shift, 0},
                                 .end = {side - shift, 0},
                                 .stops = {{kBlendStart, {backgroundColor(), 1}}, {1, {0xFFFFFF, 1}}}});
    } else {
        surface.clearFill();
    }
    // Leaves the skin empty, and keeps a point count of 0 away from the division below.
    if (points_ < 2) return;
    const QPointF centre(side / 2, height() / 2);
    const double outer = side / 2;
    const double inner = side / 4;
    const double step = 360.0 / points_;
    QPainterPath outline;
    outline.moveTo(onCircle(centre, outer, angle_));
    for (int point = 1; point <= points_; ++point) {
        // Each inner corner lies half a step before the next outer one: with 5 points from 90
        // degrees, the first is at 126 and the outer one at 162.
        outline.lineTo(onCircle(centre, inner, angle_ + point * step - step / 2));
        outline.lineTo(onCircle(centre, outer, angle_ + point * step));
    }
    outline.closeSubpath();
    surface.drawPath(outline);
}

Stars::Stars() {
    setGap(scaled(kDefaultGap));
    setHeight(scaled(kStarSide));
}

// At 50 percent, stars 0 and 1 get 100, star 2 has 10 of its 20 left and gets 50, and star 3 gets
// -50. A negative share puts the whole gradient left of the star, which leaves it white.
double Stars::shareOf(double percent, int index) {
    if (std::isnan(percent)) return 100;
    const double rest = percent - kStarShare * index;
    return rest >= kStarShare ? 100 : kStarCount * rest;
}

void Stars::refresh() {
    HGroup::refresh();
    // Later refreshes keep the stars and so the chosen rating; percent, border and colours are
    // read only when the stars are built.
    if (numChildren() == 0) drawStar();
}

void Stars::drawStar() {
    for (int index = 0; index < kStarCount; ++index) {
        auto& star = create<Star>();
        star.setSize(height(), height());
        star.setPercent(shareOf(percent_, index));
        star.setBorder(starBorder_);
        star.setBorderSize(borderSize());
        star.setBorderColor(borderColor());
        star.setBackgroundColor(backgroundColor());
        if (itemClick_) star.setClick(itemClick_);
        attach(star);
    }
}

// Relies on selectColor differing from the row's background colour; if they were equal, a chosen
// rating would read as 0.
Value Stars::getValue() const {
    int chosen = 0;
    const std::vector<Star*> stars = childrenOf<Star>();
    for (int index = 0; index < std::ssize(stars); ++index) {
        if (stars[index]->backgroundColor() != backgroundColor()) chosen = index + 1;
    }
    return chosen;
}

void Stars::setValue(const Value& value) {
    const int count = value.toInt();
    if (value.isBlank() || count == 0) return;
    const std::vector<Star*> stars = childrenOf<Star>();
    // A count above the number of stars paints them all, and a negative one paints none.
    for (int index = 0; index < std::min<int>(count, std::ssize(stars)); ++index) {
        stars[index]->setBackgroundColor(selectColor_);
        stars[index]->drawSkin();
    }
}

bool Stars::validate(bool showTip) {
    if (getValue().toInt() > 0) return true;
    if (showTip) Alert::show(validateTip());
    return false;
}

}  // namespace yumo::course

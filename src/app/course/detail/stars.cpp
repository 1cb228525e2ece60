/*
 * Draws stars as filled polygons and arranges them in a row that either shows a rating or takes
 * one. For display, drawStar splits the row's percentage among the stars, and each star paints its
 * part with a gradient. For input, setValue recolours stars and getValue finds the last one whose
 * colour differs from the row's, so the stars themselves hold the choice. A refresh replaces the
 * stars with new ones made from the row's settings, so those settings must be made before it and a
 * choice must be set after it.
 */
#include "app/course/detail/stars.h"

#include <QtMath>

#include "app/course/course_rules.h"
#include "framework/reflect/describe.h"
#include "framework/system/alert.h"

namespace yumo::course::detail {
namespace {

// One star's part of the row's 100 percent. It fits five stars and belongs with the factor 5 in
// drawStar, so the two and kMostStars must change together.
constexpr double kShareOfStar = 20;
constexpr double kBlendStart = 250.0 / 255;
constexpr double kDisplayBorder = 2;
constexpr Color kWhite = 0xFFFFFF;

QPointF pointAt(double centre, double radius, double degrees) {
    const double radians = qDegreesToRadians(degrees);
    // The sine is subtracted because y grows downwards on the surface; this makes angles run
    // counter-clockwise and puts 90 degrees at the top.
    return {centre + radius * std::cos(radians), centre - radius * std::sin(radians)};
}

}  // namespace

const ClassInfo& Star::staticClass() {
    static const ClassInfo info = Describe<Star, UIComponent>("kelo.yumo.course.detail.Star");
    return info;
}

Star::Star() {
    setMouseOverrideEffect(true);
}

void Star::_drawSkin(const SkinColors& colors) {
    platform::Graphics& surface = graphics().clear();
    if (border()) surface.setStroke({borderSize(), colors.border.color, colors.border.alpha});
    if (background()) {
        // The gradient box is shifted left by the unpainted share, so the colour ends at `percent`.
        const double shift = width() * (100 - std::min(percent_, 100.0)) / 100;
        // For a star 30 wide at 50 percent, the shift is 15 and the gradient runs from -15 to 15.
        // The colour holds until about 14.4 and turns white by 15, which gives a nearly sharp
        // edge.
        surface.setGradientFill({.start = {-shift, 0},
                                 .end = {width() - shift, 0},
                                 .stops = {{0, {colors.background.color, 1}},
                                           {kBlendStart, {colors.background.color, 1}},
                                           {1, {kWhite, 1}}}});
    }
    // Keeps a count of 0 from reaching the division below; the surface has been cleared by then
    // and stays without a polygon.
    if (points_ < 2) return;
    const double centre = width() / 2;
    std::vector<QPointF> outline{pointAt(centre, centre, angle_)};
    const double step = 360.0 / points_;
    for (int k = 1; k <= points_; ++k) {
        outline.push_back(pointAt(centre, centre / 2, angle_ + k * step - step / 2));
        outline.push_back(pointAt(centre, centre, angle_ + k * step));
    }
    // The last outer point falls on the first again: with five points the step is 72, and 90 + 5 *
    // 72 = 450 is the same direction as 90. Ten corners remain.
    outline.pop_back();
    surface.drawPolygon(outline);
}

const ClassInfo& Stars::staticClass() {
    static const ClassInfo info = Describe<Stars, HGroup>("kelo.yumo.course.detail.Stars");
    return info;
}

Stars::Stars() {
    setGap(scaled(kGap));
}

void Stars::refresh() {
    HGroup::refresh();
    drawStar();
}

void Stars::drawStar() {
    clearChildren();
    for (int index = 0; index < kMostStars; ++index) {
        const double left = percent_ - kShareOfStar * index;
        Star& star = create<Star>();
        // A star must be square, because _drawSkin uses half the width as its centre on both axes.
        star.setSize(height(), height());
        // At 70 percent, the first three stars have 70, 50 and 30 left and are full, the fourth
        // has 10 left and gets 50, and the fifth gets -50, which moves its gradient wholly off to
        // the left.
        star.setPercent(std::isnan(percent_) || left >= kShareOfStar ? 100 : 5 * left);
        star.setBorder(starBorder_);
        star.setBorderSize(borderSize());
        star.setBorderColor(borderColor());
        star.setBackgroundColor(backgroundColor());
        if (itemClick_) star.setClick(itemClick_);
        attach(star);
    }
}

Value Stars::getValue() const {
    int chosen = 0;
    const std::vector<Star*> row = stars();
    for (int index = 0; index < std::ssize(row); ++index) {
        // Works only while selectColor differs from the row's background colour. A row from
        // ratingStars reads 0, since its stars keep the background colour whatever its percentage.
        if (row[index]->backgroundColor() != backgroundColor()) chosen = index + 1;
    }
    return chosen;
}

void Stars::setValue(const Value& value) {
    if (value.isBlank() || value.toInt() == 0) return;
    const std::vector<Star*> row = stars();
    // Limits the value to the stars that exist; before the first refresh there are none, so
    // nothing is coloured.
    const int chosen = std::min<int>(value.toInt(), std::ssize(row));
    for (int index = 0; index < chosen; ++index) {
        row[index]->setBackgroundColor(selectColor_);
        row[index]->drawSkin();
    }
}

bool Stars::validate(bool showTip) {
    if (getValue().toInt() > 0) return true;
    if (showTip) Alert::show(validateTip());
    return false;
}

Stars& createStars(Color backgroundColor, Color selectColor, double gap, double percent, bool required,
                   const QString& validateTip, const Handler& itemClick) {
    Stars& row = create<Stars>();
    row.setHeight(scaled(30));
    row.setBackgroundColor(backgroundColor);
    row.setSelectColor(selectColor);
    row.setGap(gap);
    row.setPercent(percent);
    row.setRequired(required);
    row.setValidateTip(validateTip);
    row.setItemClick(itemClick);
    row.setBorder(false);
    row.setStarBorder(false);
    return row;
}

Stars& createStars2(double width, double height, double x, double y, double gap, double percent,
                    Color backgroundColor, double borderSize, Color borderColor) {
    Stars& row = create<Stars>();
    row.setSize(width, height);
    row.moveTo(x, y);
    row.setGap(gap);
    row.setPercent(percent);
    row.setBackgroundColor(backgroundColor);
    row.setBorderSize(borderSize);
    row.setBorderColor(borderColor);
    row.setStarBorder(true);
    // Comes after the setters because drawStar copies size, percentage, border and colours into
    // the new stars.
    row.refresh();
    return row;
}

Stars& ratingStars(const Value& rating, double height, double x, double y, UIComponent& parent) {
    const double gap = height / 3;
    // Fill and outline share one colour, so the unfilled part of a star still shows its shape.
    Stars& row = createStars2(kMostStars * height + (kMostStars - 1) * gap, height, x, y, gap,
                              starPercent(rating), kStarColor, scaled(kDisplayBorder), kStarColor);
    parent.addChild(row);
    return row;
}

}  // namespace yumo::course::detail

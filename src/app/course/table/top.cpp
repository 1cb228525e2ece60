/*
 * Lays out the week bar from fixed positions: arrows at both ends, the year beside the left one
 * and the week number in the middle. The owner's handler goes to both arrows, which tell it their
 * direction through the value field.
 */
#include "app/course/table/top.h"

#include "app/course/table/arrows.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/reflect/describe.h"

namespace yumo::course::table {
namespace {

constexpr double kHeight = 90;
constexpr double kArrowSide = 60;
constexpr double kInset = 20;
constexpr double kPillWidth = 110;
constexpr double kPillHeight = 44;

}  // namespace

const ClassInfo& Top::staticClass() {
    static const ClassInfo info = Describe<Top, UIComponent>("kelo.yumo.course.table.Top");
    return info;
}

Top::Top(int currentYear, int currentWeek) : currentYear_(currentYear), currentWeek_(currentWeek) {}

Color Top::backgroundColor() const {
    return backgroundColor_.value_or(palette::accent);
}

double Top::height() const {
    return height_.value_or(scaled(kHeight));
}

void Top::refresh() {
    UIComponent::refresh();
    // The children are built anew each time, so a second refresh does not double them.
    clearChildren();
    const double inset = scaled(kInset);
    addArrow("left", inset);
    // Before scaling this is 20 + 60 + 20 = 100: the inset, the arrow and the same gap again.
    const double pillX = inset * 2 + scaled(kArrowSide);
    Tool::createLabel(QString::number(currentYear_), scaled(kPillWidth), scaled(kPillHeight), pillX,
                      (height() - scaled(kPillHeight)) / 2,
                      {prop::background = true, prop::backgroundColor = palette::darkAccent,
                       prop::cornerRadius = scaled(kPillHeight) / 2, prop::fontColor = palette::white,
                       prop::horizontalAlign = HAlign::Center},
                      this);
    // Takes the middle third of the bar, so the text is centred on the whole width whatever stands
    // at the sides.
    Tool::createLabel("第" + QString::number(currentWeek_) + "周", width() / 3, height(), width() / 3, 0,
                      {prop::fontColor = palette::white, prop::fontSize = Theme::fontSize_big,
                       prop::bold = true, prop::horizontalAlign = HAlign::Center},
                      this);
    addArrow("right", width() - inset - scaled(kArrowSide));
}

void Top::addArrow(const QString& direction, double x) {
    // The handler is read here, so it has to be set before the bar is refreshed.
    auto& arrow =
        build<Arrows>({prop::width = scaled(kArrowSide), prop::height = scaled(kArrowSide), prop::x = x,
                       prop::y = (height() - scaled(kArrowSide)) / 2, prop::click = arrowClick_});
    // The value field is for the click handler and the direction for the drawing; both must hold
    // the same word, or the arrow would point one way and move the other.
    arrow.setValueField(direction);
    arrow.setDirection(direction);
    // The direction is set only after the arrow was built, so the skin is drawn again to show it.
    arrow.drawSkin();
}

}  // namespace yumo::course::table

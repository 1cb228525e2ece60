/*
 * Draws a task row with a star, a name and an arrow area, built once from data() and width(). The
 * row does not decide its own selection: the star starts hidden and the owner shows it through
 * starImg().
 */
#include "app/course/finishedcoursedetail/task_form.h"

#include "app/palette.h"
#include "app/tool.h"
#include "framework/reflect/describe.h"

namespace yumo::course::finishedcoursedetail {
namespace {

constexpr double kHeight = 90;
constexpr double kInset = 20;
constexpr double kStarSide = 36;
constexpr double kArrowArea = 90;
constexpr double kArrowSide = 36;

}  // namespace

const ClassInfo& TaskForm::staticClass() {
    static const ClassInfo info =
        Describe<TaskForm, UIComponent>("kelo.yumo.course.finishedcoursedetail.TaskForm");
    return info;
}

TaskForm::TaskForm() {
    setMouseOverrideEffect(true);
    setMouseOverColor(palette::divider);
}

double TaskForm::height() const {
    return height_.value_or(scaled(kHeight));
}

void TaskForm::refresh() {
    UIComponent::refresh();
    // starImg_ marks the row as built; until the first refresh() it is null.
    if (starImg_) return;
    const double inset = scaled(kInset);
    const double star = scaled(kStarSide);
    starImg_ =
        Tool::createImage2("images/course/star.png", star, star, inset, (height() - star) / 2, {}, this);
    starImg_->setVisible(false);
    const double area = scaled(kArrowArea);
    // The name starts after the star and an inset on both sides of it, 20 + 36 + 20 = 76, and
    // fills the space up to the arrow area.
    const double x = 2 * inset + star;
    Tool::createLabel(data()["name"], width() - x - area, height(), x, 0,
                      {prop::fontSize = Theme::fontSize_big, prop::leftMargin = 0}, this);
    // A see-through area 90 wide around an arrow of 36 gives a larger target for taps. It carries
    // the task's data for the handler that receives it.
    auto& more = build<UIComponent>({prop::x = width() - area, prop::width = area, prop::height = height(),
                                     prop::backgroundAlpha = 0, prop::data = data()});
    const double arrow = scaled(kArrowSide);
    Tool::createImage2("images/arrow.png", arrow, arrow, (area - arrow) / 2, (height() - arrow) / 2, {},
                       &more);
    more.setClick([this](UIComponent& tapped) { tapped.executeEvent(moreClick_); });
}

void TaskForm::_drawSkin(const SkinColors& colors) {
    UIComponent::_drawSkin(colors);
    if (!bottomLine_) return;
    // Half a unit above the lower edge, a stroke of width 1 stays wholly inside the row.
    graphics()
        .setStroke({1, palette::outline})
        .drawLine({0, height() - 0.5}, {width(), height() - 0.5})
        .clearStroke();
}

}  // namespace yumo::course::finishedcoursedetail

/*
 * Lays out the class's name, its state as a pill and the pop-up's link in one line. The children
 * are rebuilt on each refresh(), so data replaced in between shows up. The pop-up uses info_
 * instead, which setData() leaves as it was.
 */
#include "app/course/finishedcoursedetail/top.h"

#include "app/course/detail/detail.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/reflect/describe.h"
#include "framework/system/pop_up.h"

namespace yumo::course::finishedcoursedetail {
namespace {

constexpr double kHeight = 100;
constexpr double kInset = 20;
constexpr double kPillHeight = 40;
constexpr double kInfoWidth = 130;
constexpr double kPopUpWidth = 640;

}  // namespace

const ClassInfo& Top::staticClass() {
    static const ClassInfo info = Describe<Top, UIComponent>("kelo.yumo.course.finishedcoursedetail.Top");
    return info;
}

Top::Top(const Value& info) : info_(info) {
    setData(info);
}

double Top::height() const {
    return height_.value_or(scaled(kHeight));
}

void Top::refresh() {
    UIComponent::refresh();
    clearChildren();
    const double inset = scaled(kInset);
    Label& name = Tool::createLabel(
        data()["class_name"], 0, height(), inset, 0,
        {prop::fontSize = Theme::fontSize_big, prop::bold = true, prop::leftMargin = 0}, this);
    // Created with width 0 and fitted to its text here, before the pill is placed by the name's
    // right edge.
    name.fitWidth();
    // A pill of 40 in a line of 100 sits 30 from the top, and a radius of half its height makes
    // the ends round.
    Label& state =
        Tool::createLabel(data()["state"], 0, scaled(kPillHeight), name.rightEdge() + inset,
                          (height() - scaled(kPillHeight)) / 2,
                          {prop::background = true, prop::backgroundColor = palette::secondaryText,
                           prop::cornerRadius = scaled(kPillHeight) / 2, prop::fontColor = palette::white,
                           prop::fontSize = Theme::fontSize_small},
                          this);
    state.fitWidth();
    Label& more =
        Tool::createLabel("【信息】", scaled(kInfoWidth), height(), width() - scaled(kInfoWidth), 0,
                          {prop::fontColor = palette::accent, prop::horizontalAlign = HAlign::Right}, this);
    more.setClick([this] { courseMoreClick(); });
}

void Top::courseMoreClick() {
    auto& facts = create<detail::Detail>();
    facts.setArgs(
        {prop::width = scaled(kPopUpWidth), prop::data = info_, prop::cornerRadius = Theme::cornerRadius});
    // Refreshed before it is shown, so that the content is laid out by then.
    facts.refresh();
    PopUp::show(facts, this);
    // Centres the pop-up across the line's width: 640 in 720 leaves 40 on either side.
    facts.setX((width() - facts.width()) / 2);
}

}  // namespace yumo::course::finishedcoursedetail

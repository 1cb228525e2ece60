#include "app/event/event_item.h"

#include "app/event/event_texts.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/v_group.h"

namespace yumo::event {
namespace {

constexpr double kChipHeight = 40;
constexpr double kInset = 20;
constexpr double kRowGap = 10;
constexpr double kRowHeight = 40;
constexpr double kPinSide = 32;
constexpr double kTallestIntroduction = 80;
constexpr double kCoverAspect = 2;

Label& addRemark(UIComponent& row, const Value& text, HAlign align, Color color = palette::secondaryText,
                 double x = 0) {
    return Tool::createLabel(text, row.width() - x, row.height(), x, 0,
                             {prop::fontSize = Theme::fontSize_small, prop::fontColor = color,
                              prop::horizontalAlign = align, prop::leftMargin = 0, prop::rightMargin = 0},
                             &row);
}

UIComponent& addRow(VGroup& box) {
    return box.build<UIComponent>(
        {prop::width = box.displayAreaWidth(), prop::height = scaled(kRowHeight), prop::background = false});
}

}  // namespace

EventItem::EventItem() {
    setBackground(false);
}

void EventItem::refresh() {
    clearChildren();
    const double inset = scaled(kInset);
    auto& box =
        build<VGroup>({prop::y = addDateChip() + inset, prop::width = width(), prop::left = inset,
                       prop::right = inset, prop::top = inset, prop::bottom = inset,
                       prop::gap = scaled(kRowGap), prop::backgroundAlpha = 1, prop::border = true,
                       prop::borderColor = palette::outline, prop::cornerRadius = 2 * Theme::cornerRadius});
    addTitle(box);
    addTimeRow(box);
    addCover(box);
    addIntroduction(box);
    addRemark(addRow(box), suitableAgeText(data()), HAlign::Right);
    addPlace(box);
    box.toRealHealHeight();
    sizeChange(width(), box.bottomEdge());
}

void EventItem::refreshJoinNum(const Value& event) {
    joinCount_->setValue(joinCountText(event));
}

/// Answers where the chip ends.
double EventItem::addDateChip() {
    auto& chip = Tool::createLabel(Tool::getDateString2(data()["releaseTime"].toString()), 0,
                                   scaled(kChipHeight), 0, 0,
                                   {prop::background = true, prop::backgroundColor = palette::disabled,
                                    prop::cornerRadius = Theme::cornerRadius,
                                    prop::fontColor = palette::white, prop::fontSize = Theme::fontSize_small},
                                   this);
    chip.fitWidth();
    chip.setX((width() - chip.width()) / 2);
    return chip.bottomEdge();
}

void EventItem::addTitle(VGroup& box) {
    Tool::createParagraph(data()["title"], box.displayAreaWidth(), 0, 0,
                          {prop::fontSize = Theme::fontSize_big, prop::bold = true}, &box);
}

void EventItem::addTimeRow(VGroup& box) {
    UIComponent& row = addRow(box);
    addRemark(row, data()["startTime"], HAlign::Left);
    joinCount_ = addRemark(row, {}, HAlign::Right, palette::accent, row.width() / 2);
    if (data()["joinNum"].toInt() > 0) refreshJoinNum(data());
}

void EventItem::addCover(VGroup& box) {
    const double coverWidth = box.displayAreaWidth();
    Tool::createImage2(data()["ico"], coverWidth, coverWidth / kCoverAspect, 0, 0,
                       {prop::fillMode = FillMode::Clip, prop::background = true,
                        prop::backgroundColor = palette::emptyFrame},
                       &box);
}

void EventItem::addIntroduction(VGroup& box) {
    if (data()["introduction"].isBlank()) return;
    Tool::createParagraph(data()["introduction"], box.displayAreaWidth(), 0, 0,
                          {prop::fontColor = palette::bodyText}, &box)
        .fitHeight(scaled(kTallestIntroduction));
}

void EventItem::addPlace(VGroup& box) {
    UIComponent& row = addRow(box);
    const Image& pin =
        Tool::createImage2("images/head/location.png", scaled(kPinSide), row.height(), 0, 0, {}, &row);
    addRemark(row, data()["location"], HAlign::Left, palette::secondaryText,
              pin.rightEdge() + scaled(kRowGap));
}

}  // namespace yumo::event

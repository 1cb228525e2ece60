/*
 * Rebuilds a task's banner from its data on each refresh. The picture and its dark veil go in
 * first and the texts after them. Name, ability and tags flow down from the top, each starting
 * from the bottom edge of the one before, while stage and age are placed upwards from the lower
 * edge.
 */
#include "app/task/details/detail_top.h"

#include "app/palette.h"
#include "app/task/task_texts.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/check_box.h"

namespace yumo::task::details {
namespace {

using user::UserService;

constexpr double kSide = 20;
constexpr double kTagHeight = 40;
constexpr double kTagGap = 30;

Args whiteLine(int fontSize, HAlign align = HAlign::Left) {
    return {prop::fontColor = palette::white, prop::fontSize = fontSize, prop::horizontalAlign = align,
            prop::leftMargin = 0, prop::rightMargin = 0};
}

}  // namespace

void DetailTop::refresh() {
    clearChildren();
    UIComponent::refresh();
    const double w = width();
    const double h = height();
    Tool::createImage2(taskPicture(data()), w, h, 0, 0, {prop::fillMode = FillMode::Scale}, this);
    addChild(Tool::createGapUI(palette::black, w, h, 0.2));
    const double side = scaled(kSide);
    const Label& title = Tool::createLabel(data()["taskName"], w - 2 * side, scaled(50), side, scaled(35),
                                           whiteLine(Theme::fontSize_big, HAlign::Center), this);
    const Label& ability = Tool::createLabel(data()["ability"].toString().trimmed(), w - 2 * side, scaled(40),
                                             side, title.bottomEdge() + scaled(10),
                                             whiteLine(Theme::fontSize_small, HAlign::Center), this);
    addTags(ability.bottomEdge());
    // The two bottom lines hang on the height: the stage starts 60 scaled units above the edge,
    // and the age one line of 40 higher, at 100.
    const double stageTop = h - scaled(60);
    Tool::createLabel("发展阶段：" + data()["train_stageName"].toString(), w - 2 * side, scaled(40), side,
                      stageTop, whiteLine(Theme::fontSize_small), this);
    // A record without an age still gets the line, with nothing after its prefix.
    const QString age = data().has("age") ? UserService::getAgeTextByMonth(data()["age"].toInt()) : QString();
    Tool::createLabel("适合年龄：" + age, w - 2 * side, scaled(40), side, stageTop - scaled(40),
                      whiteLine(Theme::fontSize_small), this);
}

/// Answers where the last row of tags ends.
double DetailTop::addTags(double top) {
    const QString ids = data()["intelligence"].toString();
    // Without ids no row is begun, so the answer is top itself; otherwise it lies at least one tag
    // height lower.
    if (ids.isEmpty()) return top;
    const double side = scaled(kSide);
    double x = side;
    double y = top;
    for (const QString& id : ids.split(',')) {
        CheckBox& tag =
            Tool::createCheckBox(UserService::getDicValue("培养智力", id.trimmed()), scaled(kTagHeight),
                                 palette::white, Theme::fontSize_small, scaled(5));
        // The first tag of a row stays put even when it is wider than the banner, as wrapping it
        // would only leave an empty row. At a scale of 1 and a width of 720, tags 200 wide start
        // at 20, 250 and 480; the fourth would run from 710 to 910 and so opens the next row.
        if (x > side && x + tag.width() > width()) {
            x = side;
            y += scaled(kTagHeight);
        }
        tag.moveTo(x, y);
        addChild(tag);
        x += tag.width() + scaled(kTagGap);
    }
    return y + scaled(kTagHeight);
}

}  // namespace yumo::task::details

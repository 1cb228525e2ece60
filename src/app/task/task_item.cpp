/*
 * Draws one task's card from the record in data(), in one of two forms that a flag picks during
 * refresh(). The card is laid out from top to bottom: the stage line answers its lower edge, and
 * the chosen form starts from there. The progress form keeps hold of the comment count and its
 * icon, so that refreshCommentNum() can change them without a rebuild; the joining form has
 * neither and clears both references.
 */
#include "app/task/task_item.h"

#include "app/palette.h"
#include "app/task/progress_bar.h"
#include "app/task/task_texts.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/tools/math_util.h"

namespace yumo::task {
namespace {

constexpr double kInset = 40;
constexpr double kTitleTop = 20;
constexpr double kTitleHeight = 60;
constexpr double kLineHeight = 40;
constexpr double kCardHeight = 290;
constexpr Color kDone = 0x8DCE58;
constexpr Color kJoined = 0x00FF00;

// Zero margins make a text start exactly at its x, so that left-aligned lines meet the inset.
Args whiteText(int fontSize = Theme::fontSize_small, Color color = palette::white) {
    return {prop::fontColor = color, prop::fontSize = fontSize, prop::leftMargin = 0, prop::rightMargin = 0};
}

/// A white line of text as wide as itself.
Label& addText(UIComponent& card, const QString& text, double x, double y, Color color = palette::white) {
    // The width of 0 is only provisional: createLabel() has set the text by the time it returns,
    // so fitWidth() can measure it.
    Label& label =
        Tool::createLabel(text, 0, scaled(kLineHeight), x, y, whiteText(Theme::fontSize_small, color), &card);
    label.fitWidth();
    return label;
}

// Needs a label that already has its final width. With a scaled inset of 40, a label 100 wide on a
// card of 700 goes to x = 560.
void alignRight(Label& label, double cardWidth) {
    label.setX(cardWidth - scaled(kInset) - label.width());
}

}  // namespace

TaskItem::TaskItem() {
    setBackground(false);
    setHeight(scaled(kCardHeight));
}

// A cycle of 0 or less gives 0 instead of a division by zero. The share is not capped: 4
// executions in a cycle of 2 give 200.
double TaskItem::percent(const Value& task) {
    const int cycle = task["cycle_daysnum"].toInt();
    return cycle > 0 ? 100.0 * task["executeNum"].toInt() / cycle : 0;
}

QString TaskItem::percentText(const Value& task) {
    const double share = percent(task);
    return (share <= 0 ? QString("0") : MathUtil::ToFixed(share, 0)) + "%";
}

void TaskItem::refresh() {
    // The helpers below only append children, so without this each refresh would stack a second
    // set on the first.
    clearChildren();
    UIComponent::refresh();
    const double w = width();
    Tool::createImage2(taskPicture(data()), w, height(), 0, 0, {prop::fillMode = FillMode::Clip}, this);
    Tool::createLabel(data()["taskName"], w - 2 * scaled(kInset), scaled(kTitleHeight), scaled(kInset),
                      scaled(kTitleTop), whiteText(platform::toInt32(1.2 * Theme::fontSize_big)), this);
    const double stageBottom = addStageLine();
    // setDisplayExecuteNum() only stores the flag, so a change shows at the next refresh.
    if (displayExecuteNum_) {
        addProgress(stageBottom);
    } else {
        addJoining(stageBottom);
    }
}

void TaskItem::refreshCommentNum() {
    // The record is counted up even when no label is shown, so a later progress form starts from
    // the right number.
    data().set("totalCommentNum", data()["totalCommentNum"].toInt() + 1);
    if (!commentNum_) return;
    commentNum_->setValue(data()["totalCommentNum"].toString());
    // Going from 9 to 10 widens the label, so it is fitted first, then aligned again, and the icon
    // follows its new left edge.
    commentNum_->fitWidth();
    alignRight(*commentNum_, width());
    if (commentIcon_) commentIcon_->setX(commentNum_->x() - scaled(10 + 30));
}

/// Answers where the line ends.
double TaskItem::addStageLine() {
    const double top = scaled(kTitleTop + kTitleHeight);
    const Label& caption = addText(*this, "任务阶段：", scaled(kInset), top);
    addText(*this, user::UserService::getAgeTextByMonth(data()["age"].toInt()),
            caption.rightEdge() + scaled(3), top);
    return top + scaled(kLineHeight);
}

// In unscaled units the stage line ends at 20 + 60 + 40 = 120, which puts the count at 140, the
// bar at 190 and the last line at 220 on a card of 290.
void TaskItem::addProgress(double top) {
    const double w = width();
    const double countTop = top + scaled(20);
    addText(*this, "完成" + data()["executeNum"].toString() + "/" + data()["cycle_daysnum"].toString() + "次",
            scaled(kInset), countTop);
    alignRight(addText(*this, percentText(data()), 0, countTop), w);
    const double barTop = countTop + scaled(kLineHeight + 10);
    // The bar takes a share from 0 to 1, hence the division by 100.
    addChild(Tool::createProgressBar(w - 2 * scaled(kInset), scaled(10), scaled(kInset), barTop,
                                     palette::white, kDone, percent(data()) / 100, 0.2));
    const double lastTop = barTop + scaled(10 + 20);
    commentNum_ = addText(*this, QString::number(data()["totalCommentNum"].toInt()), 0, lastTop);
    alignRight(*commentNum_, w);
    // Placed from the x of the count, so it must come after alignRight(). The 10 is the gap and
    // the 30 the icon's own width; (40 - 24) / 2 = 8 centres it on the line.
    commentIcon_ = Tool::createImage2("images/home/comment.png", scaled(30), scaled(24),
                                      commentNum_->x() - scaled(10 + 30),
                                      lastTop + scaled(kLineHeight - 24) / 2, {}, this);
    addText(*this, QString::number(data()["joinNum"].toInt()) + "宝贝参与", scaled(kInset), lastTop);
}

void TaskItem::addJoining(double top) {
    // refresh() has removed the old children; a kept reference would let refreshCommentNum() work
    // on a label that is no longer on the card.
    commentNum_ = nullptr;
    commentIcon_ = nullptr;
    if (data()["executeNum"].toInt() > 0) addText(*this, "已参与", scaled(kInset), top + scaled(30), kJoined);
    alignRight(
        addText(*this, QString::number(data()["joinNum"].toInt()) + "宝贝参与", 0, height() - scaled(70)),
        width());
}

}  // namespace yumo::task

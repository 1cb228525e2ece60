/*
 * Draws the strip of other babies who play the same task: a header with the number of
 * participants, a row of portraits and a few lines of text. Entry 0 of dataprovider carries the
 * participant count and the partners follow from entry 1. Until dataprovider is filled, the header
 * shows the count from the task's own data.
 */
#include "app/task/record/task_execute_detail.h"

#include <QSet>
#include <cmath>

#include "app/markup.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"

namespace yumo::task::record {
namespace {

using user::UserService;

constexpr Color kLine = 0xE6E6E6;
constexpr double kHeaderHeight = 80;
constexpr double kAvatar = 40;
constexpr double kLineHeight = 60;
const QChar kNoBreak(0x00A0);

}  // namespace

// The date and the number go into one grey run after the black name. No-break spaces are used
// because HTML would merge or drop ordinary ones at the edges.
QString partnerLine(const Value& diary) {
    const QString date = Tool::getDateString(Tool::dateOf(diary["dateline"]), "yyyy-MM-dd HH:mm");
    const QString rest = QString(kNoBreak) + "在" + kNoBreak + date + kNoBreak + "完成了第" +
                         diary["sid"].toString() + "次任务";
    return markup::styled(diary["bname"], {.color = palette::black}) +
           markup::styled(rest, {.color = palette::secondaryText});
}

TaskExecuteDetail::TaskExecuteDetail() {
    setArgs({prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
}

void TaskExecuteDetail::refresh() {
    clearChildren();
    UIComponent::refresh();
    graphics().setFill({kLine}).clearStroke().drawRect({0, height() - scaled(1), width(), scaled(1)});
    // clearChildren has removed the old label, so addHeader must create a new one rather than
    // write into it.
    header_ = nullptr;
    const int joinNum = data()["joinNum"].toInt();
    if (joinNum == 0) return;
    const double arrowX = width() - scaled(50);
    const double headerWidth = addHeader(joinNum);
    Tool::createImage2("images/arrow.png", scaled(34), scaled(kHeaderHeight), arrowX, 0, {}, this);
    addChild(Tool::createGapUI(palette::divider, width() - scaled(40), scaled(1), 1, scaled(20),
                               scaled(kHeaderHeight)));
    // n portraits need 40n plus n - 1 gaps of 1, hence the extra 1 on both sides of the division.
    // With the arrow at 670 and a header of 260, 411 / 41 gives 10 portraits, which take up 409 of
    // the 410 free.
    avatarCapacity_ =
        static_cast<int>(std::floor((arrowX - headerWidth + scaled(1)) / (scaled(kAvatar) + scaled(1))));
    if (dataprovider.isEmpty()) return;
    // Updates the existing label with the newer count and fits it again, so the portraits start at
    // its new right edge.
    addHeader(dataprovider.getItemAt(0)["joinNum"].toInt());

    QSet<int> shownBabies;
    double avatarX = header_->rightEdge();
    const std::vector<Value> items = dataprovider.source().items();
    // i counts partners, so the entry is items[i + 1]. A list holding only the head runs no pass.
    for (int i = 0; i + 1 < std::ssize(items); ++i) {
        // Goes on while either the text lines or the portraits still have room.
        if (i >= kMostLines && i >= avatarCapacity_) break;
        const Value& diary = items[i + 1];
        // Taken from the first partner alone, so it is the highest number only if the list comes
        // sorted that way.
        if (i == 0) maxSid_ = diary["sid"].toInt();
        const int babyId = diary["baby_id"].toInt();
        // A baby with several entries gets one portrait, and since avatarX moves only when one is
        // drawn, repeats leave no hole.
        if (i < avatarCapacity_ && !shownBabies.contains(babyId)) {
            shownBabies.insert(babyId);
            Image& avatar =
                Tool::createImage2(UserService::originalPortraitOf(diary["portrait"]), scaled(kAvatar),
                                   scaled(kAvatar), avatarX, (scaled(kHeaderHeight) - scaled(kAvatar)) / 2,
                                   {prop::fillMode = FillMode::Clip, prop::circularCuttingRadius = 0}, this);
            avatarX = avatar.rightEdge() + scaled(1);
        }
        // The lines start 10 below the header: the first at 90, the second at 150.
        if (i < kMostLines) addLine(diary, i, scaled(kHeaderHeight + 10) + i * scaled(kLineHeight));
    }
}

/// Answers the header's width.
double TaskExecuteDetail::addHeader(int joinNum) {
    const QString text = QString::number(joinNum) + "人参与任务";
    // refresh can call this twice. The second call reuses the label, so two texts never lie on top
    // of each other.
    if (!header_) {
        header_ = Tool::createLabel(text, width(), scaled(kHeaderHeight), 0, 0,
                                    {prop::fontColor = palette::secondaryText, prop::leftMargin = scaled(20),
                                     prop::rightMargin = scaled(30)},
                                    this);
    } else {
        header_->setValue(text);
    }
    header_->fitWidth();
    return header_->width();
}

void TaskExecuteDetail::addLine(const Value& diary, int /*index*/, double top) {
    Tool::createLabel(partnerLine(diary), width() - scaled(40), scaled(kLineHeight), scaled(20), top,
                      {prop::isHtmlText = true, prop::leftMargin = 0}, this);
}

}  // namespace yumo::task::record

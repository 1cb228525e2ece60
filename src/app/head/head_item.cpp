/*
 * Builds a card from a diary record and stacks its parts from the top: picture, optional text,
 * then a row with the kind and two counters. `refresh` creates the children and `layout` places
 * them, so `layout` needs a finished `refresh`. The card's height is a result of its content, not
 * an input. Later count changes touch only the record and the label concerned, without a rebuild.
 */
#include "app/head/head_item.h"

#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/image.h"
#include "framework/tools/qiniu.h"

namespace yumo::head {
namespace {

constexpr double kTextHeight = 110;
constexpr double kTallText = 100;
constexpr int kLongText = 60;
constexpr int kShownOfLongText = 30;
constexpr double kInset = 20;
constexpr double kRowHeight = 70;
constexpr double kIconSide = 32;
constexpr double kCountWidth = 60;
constexpr double kGap = 10;

Args greyText() {
    return {prop::fontColor = palette::secondaryText, prop::fontSize = Theme::fontSize_small,
            prop::leftMargin = 0, prop::rightMargin = 0};
}

}  // namespace

// Both conditions must hold for a cut: 60 characters stay whole however tall they are, while 61 in
// a tall label shrink to 30. Length is counted in UTF-16 units.
QString cardText(const QString& content, bool isTall) {
    if (!isTall || content.size() <= kLongText) return content;
    int end = kShownOfLongText;
    // An emoji may take two units. If the 30th unit is the first half of such a pair, the cut
    // moves to 29 so that no broken character is shown.
    if (content[end - 1].isHighSurrogate()) --end;
    return content.left(end);
}

HeadItem::HeadItem() {
    setArgs({prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
}

void HeadItem::refresh() {
    UIComponent::refresh();
    clearChildren();
    // The normalised list replaces the raw one in the record, where `HeadVGroup::viewDetail` later
    // reads its size.
    data().set("files", Tool::getFiles(data()["files"]));
    const Value first = data()["files"][0];
    // The frame is twice as wide as high, and the thumbnail is requested in the same 2:1 ratio.
    // Without a file the frame remains, filled with the empty colour.
    picture_ =
        Tool::createImage2(first.isNull() ? Value() : Qiniu::createThumbUrl(Qiniu::getKey(first), 600, 300),
                           width(), width() / 2, 0, 0,
                           {prop::fillMode = FillMode::Clip, prop::data = data(), prop::background = true,
                            prop::backgroundColor = palette::emptyFrame},
                           this);
    // Blank text gets no label at all, so the bottom row moves up under the picture.
    const QString content = data()["content"].isBlank() ? QString() : data()["content"].toString();
    if (!content.isEmpty()) {
        text_ =
            Tool::createLabel(content, width() - 2 * scaled(kInset), scaled(kTextHeight), scaled(kInset), 0,
                              {prop::multiline = true, prop::wordWrap = true, prop::leftMargin = 0,
                               prop::rightMargin = 0, prop::verticalAlign = VAlign::Top},
                              this);
        // The label starts 110 high. Text measuring 100 or more keeps that height and may be
        // shortened; lower text shrinks the label to fit.
        const bool isTall = text_->textHeight() >= scaled(kTallText);
        if (isTall) {
            text_->setValue(cardText(content, true));
        } else {
            text_->fitHeight();
        }
    }
    // Any type other than 1 and 3, including a missing one, reads as a plain diary.
    kind_ = Tool::createLabel(data()["type"].toInt() == 1   ? "发表了一篇任务日记"
                              : data()["type"].toInt() == 3 ? "发表了一篇作业日记"
                                                            : "发表了一篇日记",
                              width() / 2, scaled(kRowHeight), scaled(kInset), 0, greyText(), this);
    // The icon is added directly before its label. `layout` relies on that order to find the icon,
    // so nothing may be inserted between the two.
    const auto addCounter = [this](const char* icon, const Value& count) -> Ref<Label> {
        const double side = scaled(kIconSide);
        Tool::createImage2(icon, side, side, 0, 0, {}, this);
        return Tool::createLabel(QString::number(count.toInt()), scaled(kCountWidth), scaled(kRowHeight), 0,
                                 0, greyText(), this);
    };
    comments_ = addCounter("images/diary/pl.png", data()["commentNum"]);
    praises_ = addCounter("images/diary/zan.png", data()["praiseNum"]);
    layout();
}

void HeadItem::layout() {
    double y = picture_->bottomEdge() + scaled(kGap);
    if (text_) {
        text_->setY(y);
        y = text_->bottomEdge() + scaled(kGap);
    }
    graphics().clear();
    // Clearing the graphics also wipes the background, so the skin is drawn again before the
    // dividing line.
    drawSkin();
    graphics().setStroke({1, palette::divider, 1}).drawLine({0, y}, {width(), y});
    kind_->setY(y);
    const double side = scaled(kIconSide);
    const double rowMiddle = y + scaled(kRowHeight) / 2;
    double right = width() - scaled(kInset);
    // Placed from the right edge inwards. In unscaled units on a card 720 wide, the comment count
    // starts at 700 - 60 = 640 and its icon at 640 - 10 - 32 = 598; the praise count then ends at
    // 578.
    for (Label* counter : {comments_.get(), praises_.get()}) {
        counter->moveTo(right - counter->width(), y);
        auto& icon = static_cast<UIComponent&>(getChildAt(getChildIndex(*counter) - 1));
        icon.moveTo(counter->x() - scaled(kGap) - side, rowMiddle - side / 2);
        right = icon.x() - scaled(kInset);
    }
    // Gives the card its final height, which ends with the bottom row.
    UIComponent::sizeChange(width(), y + scaled(kRowHeight));
}

void HeadItem::refreshCommentAndPraiseNum(const QString& field, int num) {
    data().set(field, num);
    if (field == "commentNum") comments_->setValue(QString::number(num));
    if (field == "praiseNum") praises_->setValue(QString::number(num));
}

}  // namespace yumo::head

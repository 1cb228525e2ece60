/*
 * Loads the records of one execution number through TaskService, shows each as a card, and answers
 * taps, pulls and steps to another number. The caller sets currentSid, task_id and maxSid before
 * the first refresh, which adds the header and asks for the first page. Each answer goes through
 * createDiarys, which drops ids already on screen and hands the rest to createItem. A card lays
 * itself out from its record, so width, record and imgClick must be set before its refresh. Later
 * count changes are written into that record and the matching label, without a new layout.
 */
#include "app/task/line/task_trends.h"

#include "app/markup.h"
#include "app/palette.h"
#include "app/task/record/record_detail.h"
#include "app/task/task_service.h"
#include "app/task/task_texts.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/icon.h"
#include "framework/component/image.h"
#include "framework/component/page.h"
#include "framework/system/application.h"
#include "framework/tools/date_util.h"

namespace yumo::task::line {
namespace {

using user::UserService;

constexpr double kHeaderHeight = 80;
constexpr double kThumb = 100;
constexpr double kPortrait = 40;
constexpr double kMostTextHeight = 90;
constexpr Color kCountBackground = 0xF5F5F5;

Args countStyle() {
    return {prop::fontColor = Theme::systemColor, prop::background = true,
            prop::backgroundColor = kCountBackground, prop::backgroundAlpha = 1,
            prop::cornerRadius = 2 * Theme::cornerRadius};
}

}  // namespace

// ---- TaskTrendItem

TaskTrendItem::TaskTrendItem() {
    setArgs({prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
}

// Stacks the card downwards: y starts at the portrait's lower edge, addText and addThumbnails each
// return where the next part goes on, and the row of counts closes the card. Clearing first lets
// it run again without doubling the children.
void TaskTrendItem::refresh() {
    clearChildren();
    UIComponent::refresh();
    const double w = width();
    const QString date = Tool::getDateString(Tool::dateOf(data()["dateline"]), "yyyy-MM-dd HH:mm");
    Label& dateLabel =
        Tool::createLabel(date, 0, scaled(85), 0, 0,
                          {prop::fontColor = palette::secondaryText, prop::fontSize = Theme::fontSize_small,
                           prop::leftMargin = 0, prop::rightMargin = scaled(10)},
                          this);
    // The date is fitted before the name is made, because its left edge limits the name's width.
    dateLabel.fitWidth();
    dateLabel.setX(w - dateLabel.width());
    const double portrait = scaled(kPortrait);
    Tool::createImage2(diaryPortrait(data()), portrait, portrait, scaled(20), scaled(20),
                       {prop::fillMode = FillMode::Clip, prop::circularCuttingRadius = 0}, this);
    // The age runs from the birthday to the record's own date, so an old record keeps the age it
    // was made at.
    const QString age =
        UserService::getAgeText(Tool::dateOf(data()["birthday"]), Tool::dateOf(data()["dateline"]));
    const double nameX = scaled(20) + portrait;
    Tool::createLabel(markup::plain(data()["bname"].toString() + QString(2, QChar(0x00A0))) +
                          markup::styled(age, {.color = palette::secondaryText}),
                      dateLabel.x() - nameX, portrait, nameX, scaled(20),
                      {prop::isHtmlText = true, prop::leftMargin = scaled(10)}, this);
    double y = scaled(20) + portrait;
    y = addText(y);
    y = addThumbnails(y);

    praiseIcon_ = record::countButton("images/task/praise.png", data()["praiseNum"]);
    praiseIcon_->setMouseOverrideEffect(false);
    praiseIcon_->moveTo(w - praiseIcon_->width(), y + scaled(10));
    addChild(*praiseIcon_);
    Args style = countStyle();
    style.set("horizontalAlign", platform::toValue(HAlign::Center));
    // A count that reads as 0 is spelled out, so an empty one cannot leave the suffix standing
    // alone.
    commentNumLabel_ = Tool::createLabel(
        data()["commentNum"].toInt() == 0 ? QString("0人评") : data()["commentNum"].toString() + "人评", 0,
        scaled(50), 0, praiseIcon_->y(), style, this);
    commentNumLabel_->fitWidth();
    commentNumLabel_->setX(praiseIcon_->x() - scaled(10) - commentNumLabel_->width());
    // The count row is the lowest part, so the card's height follows from however much text and
    // however many picture rows came before it.
    sizeChange(width(), commentNumLabel_->bottomEdge() + scaled(20));
}

// The feed has matched the id already. The value is stored first, so a card that has no labels yet
// shows it at its next refresh.
void TaskTrendItem::refreshCommentAndPraiseNum(int /*diaryId*/, const QString& field, int value) {
    data().set(field, value);
    if (field == "commentNum" && commentNumLabel_) {
        // The right edge is read before the text changes. The label then grows to the left, as
        // from 9 to 10, and keeps its gap to the praise icon.
        const double right = commentNumLabel_->rightEdge();
        commentNumLabel_->setValue(QString::number(value) + "人评");
        commentNumLabel_->fitWidth();
        commentNumLabel_->setX(right - commentNumLabel_->width());
    } else if (field == "praiseNum" && praiseIcon_) {
        praiseIcon_->setValue(QString::number(value));
    }
}

// Returns y untouched for blank content, so a record without text leaves no gap.
double TaskTrendItem::addText(double y) {
    if (data()["content"].isBlank()) return y;
    Label& text =
        Tool::createParagraph(data()["content"], width() - scaled(40), scaled(20), y + scaled(20),
                              {prop::leading = scaled(10), prop::fontColor = palette::bodyText}, this);
    text.fitHeight(scaled(kMostTextHeight));
    return text.bottomEdge();
}

// Places a single row from the left and returns y unchanged when the record has no files.
double TaskTrendItem::addThumbnails(double y) {
    const std::vector<Value> files = data()["files"].items();
    if (files.empty()) return y;
    const double side = scaled(kThumb);
    double x = scaled(20);
    for (const Value& file : files) {
        Image& thumb =
            Tool::createImage2(file, side, side, x, y + scaled(10), {prop::fillMode = FillMode::Clip}, this);
        // Sharing the card's record marks the picture as a thumbnail: viewDetail compares this
        // identity to tell it from the portrait.
        thumb.setData(data());
        thumb.setClick(imgClick);
        x += side + scaled(5);
        // Tests the left edge of the next picture. On a card 640 units wide the edges are 20, 125,
        // 230, 335, 440 and 545; the next, 650, lies past 630, so the row ends at six.
        if (x > width() - scaled(10)) break;
    }
    return y + side;
}

// ---- TaskTrends

TaskTrends::TaskTrends() {
    // The top inset of 100 clears the header's height of 80 and leaves 20 below it, the same as
    // the gap between cards.
    setArgs({prop::top = scaled(100), prop::gap = scaled(20), prop::verticalScrollEnabled = true,
             prop::background = true, prop::backgroundColor = Theme::systemBackgroundColor,
             prop::backgroundAlpha = 1});
    setScrollRefresh([this] { pulled(); });
}

void TaskTrends::open(UIComponent& opener, int currentSid, int taskId, int maxSid) {
    // Without an application there is no stack to push to, so nothing is created.
    Ref<Application> stack = opener.application();
    if (!stack) return;
    auto& page = create<Page>();
    page.setTitle("任务动态");
    auto& feed = create<TaskTrends>();
    feed.currentSid = currentSid;
    feed.task_id = taskId;
    feed.maxSid = maxSid;
    page.setPageMiddle(feed);
    stack->addPage(page);
}

void TaskTrends::refresh() {
    VGroup::refresh();
    // A refresh with no execution number leaves built_ unset, so a later one can still build. Once
    // it is set, further refreshes neither add a second header nor load again.
    if (built_ || currentSid == 0) return;
    built_ = true;
    addHeader();
    TaskService::getBabyDiarysBySid(currentSid, task_id, {},
                                    guard(this, [this](const Value& diaries) { createDiarys(diaries); }));
}

void TaskTrends::addHeader() {
    auto& bar = create<UIComponent>();
    bar.setArgs({prop::width = width(), prop::height = scaled(kHeaderHeight),
                 prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
    bar.refresh();
    sidLab_ = Tool::createLabel(
        "第" + QString::number(currentSid) + "次", width(), bar.height(), 0, 0,
        {prop::fontColor = Theme::systemColor, prop::horizontalAlign = HAlign::Center}, &bar);
    const double arrow = 150 * Theme::ratio1242;
    // The tap areas are 100 high in a bar of 80; starting at -10, they reach 10 beyond it above
    // and below.
    const auto zone = [&](const char* picture, const char* which, bool left) {
        auto& area = bar.build<UIComponent>(
            {prop::x = left ? 0.0 : width() - scaled(200), prop::y = -scaled(10), prop::width = scaled(200),
             prop::height = scaled(100), prop::background = true, prop::backgroundAlpha = 0,
             prop::mouseOverrideEffect = true, prop::mouseOverColor = 0x808080, prop::mouseOverAlpha = 0.3,
             prop::valueField = which});
        Tool::createImage2(picture, arrow, arrow, left ? 0.0 : area.width() - arrow,
                           (area.height() - arrow) / 2, {prop::fillMode = FillMode::AdaptNoZoom}, &area);
        area.setClick([this, direction = QString(which)] { more(direction); });
    };
    zone("images/more2.png", "pre", true);
    zone("images/more.png", "next", false);
    addChildToSuper(bar);
}

// Keeps the number between 1 and maxSid; at either end the tap does nothing and no request is
// sent. A direction other than "pre" counts as forward.
void TaskTrends::more(const QString& direction) {
    if (direction == "pre") {
        if (currentSid <= 1) return;
        --currentSid;
    } else {
        if (currentSid >= maxSid) return;
        ++currentSid;
    }
    if (sidLab_) sidLab_->setValue("第" + QString::number(currentSid) + "次");
    // The old cards are cleared when the answer arrives, so they stay visible during the request,
    // while the header names the new number at once.
    TaskService::getBabyDiarysBySid(currentSid, task_id, {}, guard(this, [this](const Value& diaries) {
                                        clearChildren();
                                        createDiarys(diaries);
                                    }));
}

void TaskTrends::refreshCommentAndPraiseNum(int diaryId, const QString& field, int value) {
    for (TaskTrendItem* card : cards()) {
        if (card->data()["id"].toInt() == diaryId) card->refreshCommentAndPraiseNum(diaryId, field, value);
    }
}

// Each card is added before the next record is checked, so an id repeated within one answer is
// dropped too.
void TaskTrends::createDiarys(const Value& diaries) {
    for (const Value& diary : diaries.items()) {
        // Own records jump to the top, so a later page may bring one that is shown already.
        if (!isShown(diary)) createItem(diary);
    }
}

void TaskTrends::createItem(const Value& diary) {
    // Replaces the raw field with the list that addThumbnails walks through, so it must come
    // before the card's refresh.
    diary.set("files", Tool::getFiles(diary["files"]));
    auto& card = create<TaskTrendItem>();
    card.setWidth(displayAreaWidth());
    // Does nothing by itself: viewDetail, the card's own tap handler, decides from the event's
    // target whether a picture opens.
    card.imgClick = Handler([](Image&) {});
    card.setData(diary);
    card.setClick([this](TaskTrendItem& tapped, PointerEvent& event) { viewDetail(tapped, event); });
    card.refresh();
    // Each own record is put above the earlier ones. An answer of other, own A, own B therefore
    // shows B, A, other.
    if (diary["baby_id"].toInt() == UserService::currentBabyId()) {
        addChildAt(card, 0);
    } else {
        addChild(card);
    }
}

void TaskTrends::viewDetail(TaskTrendItem& card, PointerEvent& event) {
    // A thumbnail is a direct child of the card and holds the card's own record. The null check
    // keeps two empty values from passing as a match.
    Image* picture = UIComponent::enclosing<Image>(event.target());
    if (picture && picture->getParent() == &card && picture->data().identity() == card.data().identity() &&
        !picture->data().isNull()) {
        return Tool::viewImage(*picture);
    }
    // Anywhere else, the portrait and the praise picture included, opens the record.
    Ref<Application> stack = application();
    if (!stack) return;
    auto& detail = create<record::RecordDetail>();
    detail.setWidth(width());
    detail.setData(card.data());
    stack->addPage(detail);
}

void TaskTrends::pulled() {
    // The top is tested first, so a feed too short to scroll, where both positions are 0, reloads
    // instead of paging on.
    if (verticalScrollPosition() == 0) return reloadFirstPage();
    if (verticalScrollPosition() == verticalMaxScrollPosition()) return loadOlder();
    // A pull that came to rest inside the list asks for nothing.
}

// Clears before the request, unlike a step in the header: otherwise isShown would hold back the
// records that are still on screen.
void TaskTrends::reloadFirstPage() {
    clearChildren();
    TaskService::getBabyDiarysBySid(currentSid, task_id, {},
                                    guard(this, [this](const Value& diaries) { createDiarys(diaries); }));
}

void TaskTrends::loadOlder() {
    // The oldest record shown, wherever it stands: own records have moved to the top.
    QDateTime oldest;
    for (const TaskTrendItem* card : cards()) {
        const QDateTime date = Tool::dateOf(card->data()["dateline"]);
        if (date.isValid() && (!oldest.isValid() || date < oldest)) oldest = date;
    }
    // With no valid date on screen the end date is empty, which asks for the first page again.
    const QString endDate = oldest.isValid() ? DateUtil::formatDate(oldest) : QString();
    TaskService::getBabyDiarysBySid(currentSid, task_id, endDate,
                                    guard(this, [this](const Value& diaries) { createDiarys(diaries); }));
}

bool TaskTrends::isShown(const Value& diary) const {
    const int id = diary["id"].toInt();
    for (const TaskTrendItem* card : cards()) {
        if (card->data()["id"].toInt() == id) return true;
    }
    return false;
}

}  // namespace yumo::task::line

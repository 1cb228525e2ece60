/*
 * Shows the newest measurement and leads to the page that records another. `refresh` draws four
 * labels with neutral texts at once and then asks the server; the answer reaches `refreshValue`,
 * which only replaces texts. A newly saved entry takes the same path, as the record page gets
 * `refreshValue` as its completion callback.
 */
#include "app/health/heightweight/height_content.h"

#include "app/form_rows.h"
#include "app/health/health_service.h"
#include "app/health/heightweight/height_weight_record.h"
#include "app/health/heightweight/height_weight_rules.h"
#include "app/markup.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/label.h"
#include "framework/system/application.h"
#include "framework/system/kelo_system.h"

namespace yumo::health {
namespace {

using user::UserService;

constexpr double kDayLineHeight = 90;
constexpr double kCircleSide = 280;
constexpr double kRangeHeight = 70;
constexpr double kAdviceHeight = 80;
constexpr double kGap = 20;

}  // namespace

// The day is kept in the picker's format because `refreshValue` compares it as text with an
// entry's day.
HeightContent::HeightContent() : today_(KeloSystem::getServerDateTime(forms::kPickerDate)) {
    setBackground(false);
}

void HeightContent::refresh() {
    UIComponent::refresh();
    // The labels are made anew on every refresh, so the old ones have to go or they would lie
    // beneath the new.
    clearChildren();
    const double side = scaled(kCircleSide);
    dayLine_ = Tool::createLabel(
        todayLine(), width(), scaled(kDayLineHeight), 0, 0,
        {prop::fontColor = palette::bodyText, prop::horizontalAlign = HAlign::Center}, this);
    // A corner radius of half the side makes the square label a circle. It is centred by halving
    // the space left over: a width of 640 and a side of 280 put it at x = 180.
    circle_ = Tool::createLabel(
        markup::styled("记录" + pageTitle_, {.color = palette::white, .size = Theme::fontSize_big}), side,
        side, (width() - side) / 2, dayLine_->bottomEdge(),
        {prop::isHtmlText = true, prop::multiline = true, prop::horizontalAlign = HAlign::Center,
         prop::background = true, prop::backgroundColor = palette::accent, prop::backgroundAlpha = 1,
         prop::cornerRadius = side / 2},
        this);
    circle_->setClick([this] { openRecordPage(); });
    range_ = Tool::createLabel(emptyRange(), width(), scaled(kRangeHeight), 0,
                               circle_->bottomEdge() + scaled(kGap),
                               {prop::isHtmlText = true, prop::horizontalAlign = HAlign::Center}, this);
    advice_ = Tool::createLabel(
        firstAdvice(), width(), scaled(kAdviceHeight), 0, range_->bottomEdge(),
        {prop::fontColor = palette::accent, prop::horizontalAlign = HAlign::Center, prop::background = true,
         prop::backgroundColor = palette::divider, prop::backgroundAlpha = 1},
        this);
    // The height can be fixed before the answer arrives, since an entry changes the labels' texts
    // and not their places.
    sizeChange(width(), advice_->bottomEdge() + scaled(kGap));
    // The last handler does nothing on an I/O error, so the panel keeps its opening texts.
    HealthService::getLastHealthRecord(
        type_, guard(this, [this](const Value& entry) { refreshValue(entry); }), [] {});
}

/// Every line is first put back as the panel began, so that nothing of an earlier entry stays beside this
/// one.
void HeightContent::refreshValue(const Value& entry) {
    // The four labels are made together in `refresh`, so the first one stands for them all here.
    if (entry.isNull() || !dayLine_) return;
    dayLine_->setValue(todayLine());
    range_->setValue(emptyRange());
    advice_->setValue(firstAdvice());

    const QString day = Tool::dateOf(entry["dateline"]).toString(forms::kPickerDate);
    // For an earlier day the line names that day with the age stored in the entry, not the baby's
    // age now. An entry of today keeps the line set above.
    if (day != today_) {
        dayLine_->setValue(day + ",宝宝" + UserService::getAgeTextByMonth(entry["babyAge"].toInt()));
    }
    circle_->setValue(markup::styled(oneDecimal(entry["value"]),
                                     {.color = palette::white, .size = 2 * Theme::fontSize_big}) +
                      markup::lineBreak + markup::styled(unit_, {.color = palette::white}));
    // Both ends at 0 give an empty range, and the bare caption stays. Ends of 69 and 84 with the
    // unit "厘米" read "69~84厘米".
    const QString range = rangeText(entry["startValue"].toNumber(), entry["endValue"].toNumber());
    if (!range.isEmpty()) {
        range_->setValue(markup::styled("正常范围：", {.color = palette::bodyText}) +
                         markup::styled(range + unit_, {.color = palette::black}));
    }
    const QString advice = adviceText(type_, entry["result"].toInt());
    // A result of -2 has no advice, so the opening text remains.
    if (!advice.isEmpty()) advice_->setValue(advice);
}

QString HeightContent::todayLine() const {
    return "今天是" + today_ + "，宝宝" + UserService::currentBabyAgeText();
}

QString HeightContent::emptyRange() const {
    return markup::styled("正常范围：", {.color = palette::bodyText});
}

QString HeightContent::firstAdvice() const {
    return "记录" + pageTitle_ + "后，会有相关建议~";
}

// Type and unit are set before the page is added, because its first refresh builds the display and
// the wheels from them and does not rebuild them later.
void HeightContent::openRecordPage() {
    auto& page = create<HeightWeightRecord>();
    page.setType(type_);
    page.setUnit(unit_);
    page.setTitle("记录" + pageTitle_);
    page.setWidth(width());
    page.completeFun = guard(this, [this](const Value& entry) { refreshValue(entry); });
    application()->addPage(page);
}

}  // namespace yumo::health

/*
 * Lets the user pick a number and a day and sends them to the server. The first refresh builds the
 * display, the wheels and the day row; from then on each turn of the wheels goes through
 * `showValue`, which keeps the number that `save` sends. When the saved entry comes back, it is
 * passed to the diary, to the opener's callback and to the history of the page below.
 */
#include "app/health/heightweight/height_weight_record.h"

#include "app/form_rows.h"
#include "app/health/health_service.h"
#include "app/health/heightweight/height_weight.h"
#include "app/markup.h"
#include "app/memory/memory.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/form_item.h"
#include "framework/component/number_choser.h"
#include "framework/component/v_group.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"
#include "framework/system/kelo_system.h"

namespace yumo::health {
namespace {

// Has to equal the type that `quantityOf` gives a weight, since this page's type comes from there.
constexpr int kWeight = 1;
constexpr double kHighest = 200;
constexpr double kLowestHeight = 30;
constexpr double kLowestWeight = 1;
constexpr double kDisplayHeight = 200;
constexpr double kWheelsHeight = 400;
constexpr double kArrowSide = 40;

// Each part carries its own dot, from ".0" to ".9".
Array tenths() {
    Array parts;
    for (int tenth = 0; tenth < 10; ++tenth) parts.append(QString(".%1").arg(tenth));
    return parts;
}

}  // namespace

// Only the button is made here. Type, unit and title are set after construction, so whatever
// depends on them waits for `refresh`.
HeightWeightRecord::HeightWeightRecord() {
    setPageBottom(Tool::createPageButtom_Button("保存", [this] { save(); }));
}

void HeightWeightRecord::refresh() {
    if (!pageMiddleUI()) {
        auto& middle = create<VGroup>();
        middle.setBackgroundColor(palette::white);
        middle.setBackgroundAlpha(1);
        setPageMiddle(middle);
    }
    const bool isFirst = !display_;
    Page::refresh();
    // Building again would put the number back to its lowest and the day back to today, so later
    // refreshes stop here.
    if (!isFirst) return;
    auto& middle = *getPageMiddleUI<VGroup>();
    addDisplay(middle);
    addWheels(middle);
    addDateRow(middle);
}

void HeightWeightRecord::addDisplay(UIComponent& middle) {
    display_ = Tool::createLabel({}, middle.width(), scaled(kDisplayHeight), 0, 0,
                                 {prop::isHtmlText = true, prop::horizontalAlign = HAlign::Center}, &middle);
    // The display starts at the wheels' minimum, "30.0" for a height and "1.0" for a weight.
    // `value_` is thus filled before any wheel turns, and saving at once sends that number.
    showValue(QString::number(type_ == kWeight ? kLowestWeight : kLowestHeight) + ".0");
}

void HeightWeightRecord::addWheels(UIComponent& middle) {
    wheels_ = create<NumberChoser>();
    wheels_->setMinimum(type_ == kWeight ? kLowestWeight : kLowestHeight);
    wheels_->setMaximum(kHighest);
    wheels_->setSecondDataProvider(tenths());
    wheels_->setSecondUnit(unit_);
    wheels_->setSize(middle.width(), scaled(kWheelsHeight));
    wheels_->setChange([this] {
        const QString picked = wheels_->selectedItem();
        // "75.5厘米" becomes "75.5"; a text without the unit is taken as it is.
        showValue(picked.endsWith(unit_) ? picked.chopped(unit_.size()) : picked);
    });
    middle.attach(*wheels_);
}

void HeightWeightRecord::addDateRow(UIComponent& middle) {
    // The label has no parent yet because the form row takes it as its component. Its text uses
    // the picker's format, the one in which the service expects the day.
    Label& day = Tool::createLabel(
        KeloSystem::getServerDateTime(forms::kPickerDate), 0, 0, 0, 0,
        {prop::fontSize = Theme::fontSize_big, prop::horizontalAlign = HAlign::Center}, nullptr);
    auto& row = create<FormItem>();
    row.setWidth(middle.width());
    row.setHeight(scaled(Theme::formItemHeight));
    row.setBorderColor(palette::outline);
    row.setComponent(day);
    row.setArgs(forms::withLeftCaption(
        {prop::label = "时间", prop::needColon = false,
         prop::rightComponent = Tool::createImage2("images/arrow.png", scaled(kArrowSide), scaled(kArrowSide),
                                                   0, 0, {}, nullptr),
         prop::click = &forms::pickPastDate}));
    dateRow_ = middle.attach(row);
}

// The unit is added for display only; `value_` stays a plain number, as it is sent to the server.
void HeightWeightRecord::showValue(const QString& value) {
    value_ = value;
    display_->setValue(markup::styled(value, {.size = 2 * Theme::fontSize_big}) +
                       markup::styled(unit_, {.size = Theme::fontSize_small}));
}

void HeightWeightRecord::save() {
    if (value_.isEmpty()) return Alert::show("请" + title() + "值!");
    HealthService::addHeightWeightRecord(type_, value_, dateRow_->getValue().toString(),
                                         guard(this, [this](const Value& entry) { saved(entry); }));
}

/// The record page goes first; the page below it then takes the entry into its history.
void HeightWeightRecord::saved(const Value& entry) {
    // After a failed save the page stays open with its number and day, so the user can try again.
    if (entry.isNull()) return Alert::show("保存失败!");
    entry.set("tableName", "yumo_baby_heightweight");
    memory::Memory::addDiary(entry);
    // The callback is optional; it updates the opener's panel, while the history gets the entry
    // separately below.
    if (completeFun) completeFun(entry);
    const Ref<Application> stack = application();
    if (!stack) return;
    stack->back();
    // This must follow `back()`: before it, the last child would be this record page, the cast
    // would give null and the history would miss the entry.
    if (auto* page = dynamic_cast<HeightWeight*>(stack->getLastChild())) page->refreshHistory(entry);
}

}  // namespace yumo::health

/*
 * Keeps one line of styled text showing a month and a marker, and runs the month wheels behind it.
 * `shownMonth_` holds the month last settled on, starting from the server's clock. `pick` lets the
 * wheels change the text alone; the stored month and the callback follow when the second handler
 * runs.
 */
#include "app/analysis/month_field.h"

#include "app/analysis/growth_line.h"
#include "app/markup.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/date_choser.h"
#include "framework/component/text_input.h"
#include "framework/system/kelo_system.h"

namespace yumo::analysis {
namespace {

constexpr double kWidth = 200;
constexpr double kHeight = 60;
constexpr double kMarkerScale = 0.8;

}  // namespace

MonthField::MonthField(const std::function<void(const QString&)>& monthChosen)
    : monthChosen_(monthChosen), shownMonth_(KeloSystem::getServerDateTime("yyyy年MM月")) {
    setSize(scaled(kWidth), scaled(kHeight));
    setBackground(false);
}

void MonthField::refresh() {
    UIComponent::refresh();
    // A second refresh ends here, so the input is created once and keeps its text.
    if (text_) return;
    text_ = Tool::createTextInput(width(), height(), nullptr, {}, [this] { pick(); });
    text_->setFontSize(Theme::fontSize);
    addChild(*text_);
    show(shownMonth_, false);
}

void MonthField::show(const QString& month, bool open) {
    text_->setValue(
        markup::plain(month) + "&nbsp;" +
        markup::styled(open ? "▼" : "▲", {.color = palette::accent,
                                          .size = static_cast<int>(kMarkerScale * Theme::fontSize_small)}));
}

void MonthField::pick() {
    GrowthLine::selectDate(*this,
                           guard(this,
                                 [this](DateChoser& wheels) {
                                     // Previews a differing month without storing it, so the
                                     // comparison below still sees the old one.
                                     if (wheels.selectedDate() != shownMonth_)
                                         show(wheels.selectedDate(), true);
                                 }),
                           guard(this, [this](DateChoser& wheels) {
                               const QString picked = wheels.selectedDate();
                               // Runs even for an unchanged month, because the marker has to go
                               // back to "▲".
                               show(picked, false);
                               if (picked == shownMonth_) return;
                               // Stored before the callback, so a listener that reads `shownMonth`
                               // gets the new month.
                               shownMonth_ = picked;
                               monthChosen_(picked);
                           }));
}

}  // namespace yumo::analysis

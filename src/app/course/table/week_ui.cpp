/*
 * Turns a date into seven day labels, starting from the Sunday of its week, so each day of one
 * week gives the same row. The week comes from the date passed in, while the highlighted day comes
 * from the server's date.
 */
#include "app/course/table/week_ui.h"

#include "app/course/course_rules.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/reflect/describe.h"
#include "framework/system/kelo_system.h"

namespace yumo::course::table {
namespace {

constexpr double kHeight = 90;

}  // namespace

const ClassInfo& WeekUI::staticClass() {
    static const ClassInfo info = Describe<WeekUI, HGroup>("kelo.yumo.course.table.WeekUI");
    return info;
}

WeekUI::WeekUI(const QDateTime& date) : date_(date) {}

double WeekUI::height() const {
    return height_.value_or(scaled(kHeight));
}

void WeekUI::refresh() {
    HGroup::refresh();
    clearChildren();
    const QDateTime now = KeloSystem::serverDate();
    // The display area leaves out the left inset: a width of 776 with an inset of 76 gives 100 a
    // day, the same as the grid's cells.
    const double columnWidth = displayAreaWidth() / kDaysPerWeek;
    const QDateTime sunday = Tool::getSunday(date_);
    for (int day = 0; day < kDaysPerWeek; ++day) {
        const QDateTime date = sunday.addMSecs(static_cast<qint64>(day * kDayMs));
        // All labels are created at x 0; the horizontal group sets them side by side.
        Tool::createLabel(
            weekdayText(date) + "\n" + Tool::getDateString3(date), columnWidth, height(), 0, 0,
            {prop::multiline = true, prop::fontSize = Theme::fontSize_small,
             prop::fontColor = isToday(date, now) ? palette::accent : palette::secondaryText,
             prop::horizontalAlign = HAlign::Center, prop::leftMargin = 0, prop::rightMargin = 0},
            this);
    }
}

}  // namespace yumo::course::table

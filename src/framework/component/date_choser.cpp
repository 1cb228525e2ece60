/*
 * Fills the columns of a wheel picker with years, months and days, written as texts such as "05月".
 * `refresh` settles the level and fills the wheels; from then on their selected texts are the
 * choice, and this class keeps no other record of it. When a wheel moves, `valueChanged` reads
 * those texts back as numbers and as a date, turns the wheels that went too far, and only then
 * hands over to the base class.
 */
#include "framework/component/date_choser.h"

#include <algorithm>
#include <array>

#include "framework/reflect/describe.h"
#include "framework/tools/date_util.h"
#include "platform/device/host.h"

namespace kelo {
namespace {

// Each value is the index of a wheel, of its pattern and of its unit, so all of them must keep
// this order.
enum Column { kYear, kMonth, kDay };

constexpr std::array kPatterns{"yyyy年", "MM月", "dd日"};
constexpr std::array kUnits{"年", "月", "日"};
constexpr int kYearsBack = 10;
constexpr int kMonths = 12;
constexpr int kLongestMonth = 31;

// In units of the 1242-wide design.
constexpr double kMonthWidth = 250;
constexpr double kYearExtraWidth = 45;

// Has to give the same text as the overload for dates, because wheels are set by text: month 5
// becomes "05月", and the year 2024 keeps its four digits.
QString itemFor(int column, int number) {
    return QString::number(number).rightJustified(2, '0') + kUnits.at(column);
}

QString itemFor(int column, const QDateTime& date) {
    return DateUtil::formatDate(date, kPatterns.at(column));
}

ArrayList itemsBetween(int column, int first, int last) {
    ArrayList items;
    for (int number = first; number <= last; ++number) items.addItem(itemFor(column, number));
    return items;
}

// The unit is a single character, so "05月" is cut to "05" and read as 5. A text that holds no
// number gives 0.
int selectedNumber(const ChooserItem& wheel) {
    QString item = wheel.selectedItem().toString();
    item.chop(1);
    return item.toInt();
}

int yearOr(const QDateTime& date, int fallback) {
    return date.isValid() ? date.toLocalTime().date().year() : fallback;
}

}  // namespace

const ClassInfo& DateChoser::staticClass() {
    using C = DateChoser;
    static const ClassInfo info =
        Describe<C, WheelPicker>("kelo.framework.component.DateChoser")
            .property("level", &C::level, &C::setLevel)
            .property("maximumDate", &C::maximumDate, &C::setMaximumDate, &C::maximumDate_)
            .property("minimumDate", &C::minimumDate, &C::setMinimumDate, &C::minimumDate_)
            .property("defaultDate", &C::defaultDate, &C::setDefaultDate, &C::defaultDate_)
            .property("selectedDate", &C::selectedDate);
    return info;
}

void DateChoser::refresh() {
    WheelPicker::refresh();
    // The moment is stored, so later refreshes keep it and `defaultDate` answers it.
    if (!defaultDate_.isValid()) defaultDate_ = platform::now();
    level_ = std::clamp(level_, 1, kMostColumns);
    setColumnCount(level_);
    placeColumns();
    for (int index = 0; index < level_; ++index) {
        column(index).setDataProivder(itemsOf(index));
        column(index).setDefaultLabel(itemFor(index, defaultDate_));
        column(index).refresh();
    }
}

void DateChoser::valueChanged(UIComponent* target, bool valueType) {
    // The day comes first: one that the month lacks may not read as a valid date, and
    // `keepWithinBounds` gives up on those.
    if (columnCount() > kDay) keepDayInMonth();
    keepWithinBounds();
    WheelPicker::valueChanged(target, valueType);
}

void DateChoser::placeColumns() {
    if (level_ == 1) {
        placeColumn(kYear, width());
    } else if (level_ == 2) {
        placeColumn(kYear, width() / 2, HAlign::Right);
        placeColumn(kMonth, width() / 2, HAlign::Left);
    } else {
        const double monthWidth = kMonthWidth * Theme::ratio1242;
        // With a ratio of 1 and a width of 1242, the year gets (1242 - 250) / 2 + 45 = 541, the
        // month 250 and the day the remaining 451.
        const double yearWidth = (width() - monthWidth) / 2 + kYearExtraWidth * Theme::ratio1242;
        placeColumn(kYear, yearWidth, HAlign::Right);
        placeColumn(kMonth, monthWidth);
        placeColumn(kDay, width() - yearWidth - monthWidth, HAlign::Left);
    }
}

ArrayList DateChoser::itemsOf(int index) const {
    // The day wheel holds 31 items whatever the month, which is why `keepDayInMonth` is needed.
    if (index != kYear) return itemsBetween(index, 1, index == kMonth ? kMonths : kLongestMonth);
    const int thisYear = platform::now().date().year();
    return itemsBetween(kYear, yearOr(minimumDate_, thisYear - kYearsBack), yearOr(maximumDate_, thisYear));
}

void DateChoser::keepDayInMonth() {
    const int days =
        DateUtil::getDayNumberOfMonth(selectedNumber(column(kYear)), selectedNumber(column(kMonth)));
    // With April chosen, 31 is more than 30, so the wheel turns to "30日".
    if (selectedNumber(column(kDay)) > days) column(kDay).setSelectedItem(itemFor(kDay, days));
}

void DateChoser::keepWithinBounds() {
    // The pattern has to match the text of `selectedDate`, so two wheels give "yyyy年MM月".
    QString pattern;
    for (int index = 0; index < columnCount(); ++index) pattern += kPatterns.at(index);
    const QDateTime chosen = DateUtil::unformatDate(selectedDate(), pattern);
    if (!chosen.isValid()) return;
    if (maximumDate_.isValid() && chosen > maximumDate_) turnTo(maximumDate_);
    if (minimumDate_.isValid() && chosen < minimumDate_) turnTo(minimumDate_);
}

void DateChoser::turnTo(const QDateTime& date) {
    for (int index = 0; index < columnCount(); ++index) column(index).setSelectedItem(itemFor(index, date));
}

}  // namespace kelo

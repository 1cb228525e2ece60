#pragma once

#include <QDateTime>
#include <QString>

#include "framework/component/wheel_picker.h"

namespace kelo {

/// Picks a year, a month or a day. A move to a day that the month lacks, or past a bound, springs back before
/// `change` runs; the preselection is not corrected.
///
/// Its properties take effect at the next `refresh`. An invalid date is "none".
class DateChoser : public WheelPicker {
    KELO_CLASS

public:
    void refresh() override;

    /// "yyyy年MM月dd日", as far as there are columns.
    QString selectedDate() const { return selectedTexts().join(QString()); }

    /// The number of columns: 1 for the year alone, up to 3.
    int level() const { return level_; }
    void setLevel(int level) { level_ = level; }
    /// Without one, the years end at the present one.
    const QDateTime& maximumDate() const { return maximumDate_; }
    void setMaximumDate(const QDateTime& date) { maximumDate_ = date; }
    /// Without one, the years start ten before the present one.
    const QDateTime& minimumDate() const { return minimumDate_; }
    void setMinimumDate(const QDateTime& date) { minimumDate_ = date; }
    /// Without one, today is preselected.
    const QDateTime& defaultDate() const { return defaultDate_; }
    void setDefaultDate(const QDateTime& date) { defaultDate_ = date; }

protected:
    void valueChanged(UIComponent* target = nullptr, bool valueType = true) override;

private:
    void placeColumns();
    ArrayList itemsOf(int index) const;
    void keepDayInMonth();
    void keepWithinBounds();
    void turnTo(const QDateTime& date);

    int level_ = kMostColumns;
    QDateTime maximumDate_, minimumDate_, defaultDate_;
};

}  // namespace kelo

#pragma once

#include <QDateTime>

#include "app/app_types.h"
#include "framework/component/v_group.h"

namespace yumo::course::table {

/// The course table: the week bar, the day headers and the grid of one week, which the arrows move.
class CourseTable : public VGroup {
    KELO_CLASS

public:
    CourseTable();

    /// The day whose week is shown, with its time of day.
    const QDateTime& currentDate() const { return currentDate_; }

    void refresh() override;
    /// Builds the bar, the headers and the grid of the current date anew.
    void createUIS();

private:
    static constexpr double kHourWidth = 76;

    void arrowClick(const UIComponent& arrow);

    QDateTime currentDate_;
};

}  // namespace yumo::course::table

#pragma once

#include <array>

#include "app/app_types.h"
#include "app/course/course_rules.h"
#include "framework/component/v_group.h"

namespace yumo::course::table {

/// The grid of a week: eight class periods by seven days, each class a coloured cell that opens its details.
/// It asks the server for the week's classes and stays empty until they arrive.
class AllCourse : public VGroup {
    KELO_CLASS

public:
    using Grid = std::array<std::array<Value, kDaysPerWeek>, kPeriods>;

    AllCourse(double hourWidth = 0, int currentYear = 0, int currentWeek = 0);

    double hourWidth() const { return hourWidth_; }
    int currentYear() const { return currentYear_; }
    int currentWeek() const { return currentWeek_; }

    double height() const override;

    void refresh() override;
    /// One cell; `width` and `height` are those of the cell.
    UIComponent& createCourseItem(double width, double height, const Value& course, Color color);
    void finishedCourseClick(const UIComponent& cell);
    void unFinishedCourseClick(const UIComponent& cell);

    /// Where the classes of a week go: the later one of two in a cell, none at an hour without a period.
    static Grid place(const Value& courses);

private:
    void createRows(const Value& courses);
    void addRow(int row, const Grid& grid);
    void addHourLabel(UIComponent& line, int row);

    double hourWidth_;
    int currentYear_;
    int currentWeek_;
};

}  // namespace yumo::course::table

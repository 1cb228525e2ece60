#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::course::table {

/// The week bar of the course table: an arrow at each end, the year in a pill, and "第N周" in the middle.
class Top : public UIComponent {
    KELO_CLASS

public:
    Top(int currentYear = 0, int currentWeek = 0);

    int currentYear() const { return currentYear_; }
    int currentWeek() const { return currentWeek_; }
    /// Run by either arrow, with the arrow.
    const Handler& arrowClick() const { return arrowClick_; }
    void setArrowClick(const Handler& handler) { arrowClick_ = handler; }

    Color backgroundColor() const override;
    double height() const override;

    void refresh() override;

private:
    void addArrow(const QString& direction, double x);

    int currentYear_;
    int currentWeek_;
    Handler arrowClick_;
};

}  // namespace yumo::course::table

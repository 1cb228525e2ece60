#pragma once

#include "app/app_types.h"
#include "framework/component/v_group.h"

namespace yumo::course::task {

/// A month of the homework timeline: its title, then its days, latest first.
class CourseTaskItemOfMonth : public VGroup {
    KELO_CLASS

public:
    const QString& ym() const { return ym_; }
    void setYm(const QString& month) { ym_ = month; }
    /// The days, as {ymd, children}.
    const Value& ymds() const { return ymds_; }
    void setYmds(const Value& days) { ymds_ = days; }
    /// Run with a tapped card.
    const Handler& cardClick() const { return cardClick_; }
    void setCardClick(const Handler& handler) { cardClick_ = handler; }

    void refresh() override;
    void refreshTasks(const Value& row);

private:
    QString ym_;
    Value ymds_;
    Handler cardClick_;
};

}  // namespace yumo::course::task

#pragma once

#include "app/app_types.h"
#include "framework/component/v_group.h"

namespace yumo::course::task {

/// A day of the homework timeline: the date, its cards, and its stretch of the line that joins the days.
class CourseTaskItemOfDay : public VGroup {
    KELO_CLASS

public:
    CourseTaskItemOfDay();

    const QString& ymd() const { return ymd_; }
    void setYmd(const QString& day) { ymd_ = day; }
    const Value& tasks() const { return tasks_; }
    void setTasks(const Value& rows) { tasks_ = rows; }
    const Handler& cardClick() const { return cardClick_; }
    void setCardClick(const Handler& handler) { cardClick_ = handler; }

    void refresh() override;
    void refreshTasks(const Value& row);

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    QString ymd_;
    Value tasks_;
    Handler cardClick_;
};

}  // namespace yumo::course::task

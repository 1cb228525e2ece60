#pragma once

#include "app/app_types.h"
#include "framework/component/v_group.h"

namespace yumo::course::task {

class CourseTaskItem;

/// The homework of one course, on the page "宝贝作业" of a class.
class BabyCourseTask : public VGroup {
    KELO_CLASS

public:
    /// Becomes the live list.
    BabyCourseTask();

    static BabyCourseTask* current();
    /// After an execution: the live list's cards of that homework show the row anew.
    static void updateTask(const Value& row);

    const QString& teacherName() const { return teacherName_; }
    void setTeacherName(const QString& name) { teacherName_ = name; }
    const QString& organizationName() const { return organizationName_; }
    void setOrganizationName(const QString& name) { organizationName_ = name; }
    const Value& tasks() const { return tasks_; }
    void setTasks(const Value& rows) { tasks_ = rows; }

    void refresh() override;
    void destory() override;
    void refreshTasks(const Value& row);

private:
    void clickTask(CourseTaskItem& card);

    QString teacherName_, organizationName_;
    Value tasks_;
};

}  // namespace yumo::course::task

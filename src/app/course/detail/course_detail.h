#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"

namespace kelo {
class Form;
class FormItem;
class VGroup;
}  // namespace kelo

namespace yumo::course::detail {

/// The page "课程详情" of a class to come: its facts, what it teaches, and its teacher and organisation.
class CourseDetail : public Page {
    KELO_CLASS

public:
    CourseDetail();

    void refresh() override;
    void createTasks(VGroup& middle);
    FormItem& createFormItem(const Value& task, bool bottomLine);

private:
    void addTeacher(VGroup& middle);
    void addOrganization(VGroup& middle);
    void viewTask(const UIComponent& row);

    Ref<Form> tasks_;
};

}  // namespace yumo::course::detail

#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"

namespace kelo {
class VGroup;
}

namespace yumo::course::teacher {

/// The page "宝贝老师": the teachers of the user's babies, each row leading to the teacher's page.
class Teachers : public Page {
    KELO_CLASS

public:
    Teachers();

    VGroup* pm() const { return pm_.get(); }
    const Value& teachers() const { return teachers_; }

    void refresh() override;
    void createTeachers();

private:
    void viewTeacher(const UIComponent& row);

    Ref<VGroup> pm_;
    Value teachers_;
};

/// What the organisation pill of a teacher's page does there: opens the organisation once it has loaded.
void viewOrganization(UIComponent& pill);

}  // namespace yumo::course::teacher

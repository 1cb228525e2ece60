/*
 * Requests the teachers on the first refresh, lists them as rows and opens a teacher's page on a
 * tap. One record serves the whole way: the row hands it to the detail page, that page puts it on
 * the organisation pill, and `viewOrganization` reads the organisation's id from it.
 */
#include "app/course/teacher/teachers.h"

#include "app/course/course_rules.h"
#include "app/course/course_service.h"
#include "app/course/course_views.h"
#include "app/course/organization/organization_detail.h"
#include "app/course/teacher/teacher_detail.h"
#include "app/course/teacher/teacher_profile.h"
#include "app/tool.h"
#include "framework/component/v_group.h"
#include "framework/reflect/describe.h"

namespace yumo::course::teacher {

const ClassInfo& Teachers::staticClass() {
    static const ClassInfo info = Describe<Teachers, Page>("kelo.yumo.course.teacher.Teachers");
    return info;
}

Teachers::Teachers() {
    setTitle("宝贝老师");
}

void Teachers::refresh() {
    // `pm_` also marks that the request has been made, so later refreshes neither ask again nor
    // add the rows twice.
    if (!pm_) {
        pm_ = create<VGroup>();
        pm_->setVerticalScrollEnabled(true);
        setPageMiddle(*pm_);
        // The answer writes to members of this page, which is why the callback is bound to it
        // through `guard`.
        CourseService::getAllBabyTeachers(guard(this, [this](const Value& teachers) {
            teachers_ = teachers;
            createTeachers();
        }));
    }
    Page::refresh();
}

void Teachers::createTeachers() {
    for (const Value& teacher : teachers_.items()) {
        // Both fields are worked out before the row gets the record: `TeacherProfile` draws its
        // stars from `starLevel`, and `TeacherDetail` shows the same `icon`.
        teacher.set("icon", Tool::getUrl("yumo_member", teacher["teacher_id"], "png"));
        teacher.set("starLevel", averageStars(teacher["starLevelArr"]));
        auto& row = create<TeacherProfile>();
        row.setArgs({prop::width = pm_->width(), prop::data = teacher,
                     prop::click = [this](const UIComponent& tapped) { viewTeacher(tapped); }});
        row.setDefaultImage("images/course/defaultTeaImg.png");
        pm_->attach(row);
    }
}

void Teachers::viewTeacher(const UIComponent& row) {
    auto& body = create<TeacherDetail>();
    body.setData(row.data());
    // The handler captures nothing, since the tapped pill brings the teacher's record along.
    body.setDeptClick([](UIComponent& pill) { viewOrganization(pill); });
    pushPlainPage(*this, "老师详情", body);
}

void viewOrganization(UIComponent& pill) {
    const Value teacher = pill.data();
    if (teacher["user_dept_id"].isBlank()) return;
    // The body is made before the request, and the callback's copy of the `Ref` holds it until the
    // answer arrives.
    Ref<organization::OrganizationDetail> body = create<organization::OrganizationDetail>();
    // The teacher's record may hold the id as a number; this call takes it as a text.
    CourseService::getOrganizationInfo(teacher["user_dept_id"].toString(),
                                       guard(&pill, [&pill, body](const Value& organization) {
                                           // An answer that is not a record opens no page.
                                           if (!organization.isRecord()) return;
                                           body->setData(organization);
                                           pushPlainPage(pill, "机构详情", *body);
                                       }));
}

}  // namespace yumo::course::teacher

/*
 * Builds a scrolling page about one class from the record in data(): its facts, its tasks, its
 * teacher and its organisation, in that order. The first refresh makes the column and fills it;
 * later ones only refresh the page and do not build the sections again. An empty task list, or a
 * teacher or organisation that is not a record, leaves its section out. A tap on a task, the
 * teacher or the organisation pushes a further page that is given the matching record.
 */
#include "app/course/detail/course_detail.h"

#include "app/course/course_rules.h"
#include "app/course/course_views.h"
#include "app/course/detail/detail.h"
#include "app/course/detail/profile.h"
#include "app/course/organization/organization_detail.h"
#include "app/course/teacher/teacher_detail.h"
#include "app/palette.h"
#include "app/task/details/task_detail.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/form.h"
#include "framework/component/form_item.h"
#include "framework/component/icon.h"
#include "framework/component/v_group.h"
#include "framework/reflect/describe.h"
#include "framework/system/application.h"

namespace yumo::course::detail {
namespace {

constexpr double kInset = 20;
constexpr double kRowHeight = 90;
constexpr double kStarPadding = 26;
constexpr double kTitleHeight = 70;

}  // namespace

const ClassInfo& CourseDetail::staticClass() {
    static const ClassInfo info = Describe<CourseDetail, Page>("kelo.yumo.course.detail.CourseDetail");
    return info;
}

CourseDetail::CourseDetail() {
    setTitle("课程详情");
}

void CourseDetail::refresh() {
    if (!pageMiddleUI()) {
        auto& middle = create<VGroup>();
        middle.setVerticalScrollEnabled(true);
        middle.setGap(scaled(kInset));
        middle.setBackgroundColor(Theme::systemBackgroundColor);
        middle.setBackgroundAlpha(1);
        setPageMiddle(middle);
        // Runs once before the sections are made, because they copy middle.width() and the column
        // should have been through the page's layout by then.
        Page::refresh();
        auto& facts = create<Detail>();
        facts.setArgs({prop::width = middle.width(), prop::data = data()});
        middle.attach(facts);
        createTasks(middle);
        addTeacher(middle);
        addOrganization(middle);
        return;
    }
    Page::refresh();
}

void CourseDetail::createTasks(VGroup& middle) {
    const ArrayList tasks(data()["taskList"]);
    if (tasks.isEmpty()) return;
    // createFormItem takes its width from this form and attaches the row to it, so the form must
    // be set before the first row is made.
    tasks_ = create<Form>();
    tasks_->setArgs({prop::width = middle.width(), prop::backgroundAlpha = 1, prop::left = scaled(kInset),
                     prop::right = scaled(kInset), prop::top = 0, prop::bottom = 0});
    tasks_->refresh();
    Tool::createLabel("教学内容（" + QString::number(tasks.length()) + "）", tasks_->displayAreaWidth(),
                      scaled(kTitleHeight), 0, 0, {prop::bold = true, prop::leftMargin = 0}, tasks_.get());
    for (int index = 0; index < tasks.length(); ++index) {
        // Lines go between rows only: of three tasks, the first two get one and the last does not.
        createFormItem(tasks.getItemAt(index), index < tasks.length() - 1);
    }
    // Fitted after the title and all rows are in, since a row added later would not be counted in
    // the height.
    tasks_->toRealHealHeight();
    middle.addChild(*tasks_);
}

FormItem& CourseDetail::createFormItem(const Value& task, bool bottomLine) {
    // Written into the task before it becomes the row's data, because viewTask hands that data on
    // to TaskDetail.
    task.set("bname", user::UserService::currentBaby()["bname"]);
    Icon& name =
        Tool::createIcon({prop::direction = IconDirection::Right, prop::icon = "images/course/star.png",
                          prop::iconPadding = scaled(kStarPadding), prop::iconFillMode = FillMode::Adapt,
                          prop::leftMargin = scaled(kStarPadding + 12), prop::horizontalAlign = HAlign::Left},
                         task["name"], 0, scaled(kRowHeight), false);
    auto& row = create<FormItem>();
    row.setArgs({prop::width = tasks_->displayAreaWidth(), prop::height = scaled(kRowHeight),
                 prop::data = task, prop::bottomLine = bottomLine, prop::borderColor = palette::outline,
                 prop::mouseOverrideEffect = true, prop::mouseOverColor = palette::divider,
                 prop::click = [this](const UIComponent& tapped) { viewTask(tapped); }});
    row.setComponent(name);
    return tasks_->attach(row);
}

void CourseDetail::viewTask(const UIComponent& row) {
    // The detail page is created only when there is an application to push it onto.
    if (Ref<Application> stack = application())
        stack->addPage(create<yumo::task::details::TaskDetail>(row.data()));
}

void CourseDetail::addTeacher(VGroup& middle) {
    const Value teacher = data()["teacher"];
    if (!teacher.isRecord()) return;
    teacher.set("icon", Tool::getUrl("yumo_member", teacher["id"], "png"));
    // Profile reads starLevel for both its stars and its score, so the average has to be stored
    // before the record becomes the row's data.
    teacher.set("starLevel", averageStars(teacher["starLevelArr"]));
    auto& row = create<Profile>();
    row.setArgs({prop::width = middle.width(), prop::data = teacher, prop::backgroundAlpha = 1,
                 prop::click = [this](const UIComponent&) {
                     auto& body = create<teacher::TeacherDetail>();
                     // The teacher is looked up at the tap rather than captured with the row, so
                     // the new page gets what data() holds at that moment.
                     body.setData(data()["teacher"]);
                     pushPlainPage(*this, "老师", body);
                 }});
    row.setDefaultImage("images/course/defaultTeaImg.png");
    middle.attach(row);
}

void CourseDetail::addOrganization(VGroup& middle) {
    const Value organization = data()["organization"];
    if (!organization.isRecord()) return;
    auto& row = create<Profile>();
    // Nothing is derived here as it is for the teacher: Profile takes name, starLevel and brief as
    // the record holds them.
    row.setArgs({prop::width = middle.width(), prop::data = organization, prop::backgroundAlpha = 1,
                 prop::click = [this](const UIComponent&) {
                     auto& body = create<organization::OrganizationDetail>();
                     body.setData(data()["organization"]);
                     pushPlainPage(*this, "机构详情", body);
                 }});
    row.setDefaultImage("images/course/defaultOrgLogo.png");
    middle.attach(row);
}

}  // namespace yumo::course::detail

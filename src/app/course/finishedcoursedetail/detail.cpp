/*
 * Shows a class's record and leads on to two further pages from its bottom bar. dataProvider_
 * holds a pair, the class's facts at index 0 and its tasks at index 1, while data() is the class's
 * own record. Both are handed to the body when the first refresh() creates it, so they must be set
 * by then. A tap on the bar arrives in btClick(), which starts a request; the next page is pushed
 * when its reply comes.
 */
#include "app/course/finishedcoursedetail/detail.h"

#include "app/course/course_service.h"
#include "app/course/course_views.h"
#include "app/course/evaluation/evaluation.h"
#include "app/course/finishedcoursedetail/finished_course_detail.h"
#include "app/course/finishedcoursedetail/page_button.h"
#include "app/course/task/baby_course_task.h"
#include "framework/reflect/describe.h"
#include "framework/system/application.h"
#include "framework/tools/object_util.h"

namespace yumo::course::finishedcoursedetail {
namespace {

/// The page scales its bottom bar from the width of the design.
constexpr double kDesignWidth = 720;

}  // namespace

const ClassInfo& Detail::staticClass() {
    static const ClassInfo info = Describe<Detail, Page>("kelo.yumo.course.finishedcoursedetail.Detail");
    return info;
}

Detail::Detail() {
    setTitle("宝贝表现");
    auto& bar = create<PageButton>();
    bar.setWidth(scaled(kDesignWidth));
    // The bar hands over the tapped label, and btClick() tells the two buttons apart by its value
    // field.
    bar.setButtonClick([this](const UIComponent& button) { btClick(button); });
    setPageBottom(bar);
}

void Detail::refresh() {
    if (!pageMiddleUI()) {
        auto& body = create<FinishedCourseDetail>();
        body.setWidth(width());
        body.setData(data());
        body.setDataProvider(dataProvider_);
        setPageMiddle(body);
    }
    Page::refresh();
}

// Falls back to an empty record, so that callers can look up keys even when the reply has no
// facts.
Value Detail::info() const {
    const Value facts = dataProvider_[0];
    return facts.isRecord() ? facts : Value(Record());
}

Value Detail::firstTask() const {
    const Value task = dataProvider_[1][0];
    return task.isRecord() ? task : Value(Record());
}

void Detail::btClick(const UIComponent& button) {
    // These texts must match the ones PageButton gives its buttons, since the caption is also the
    // identifier.
    if (button.valueField() == "点评老师") {
        evaluate();
    } else if (button.valueField() == "宝贝作业") {
        viewHomework();
    }
}

// Asks for a stored evaluation first, as the answer decides the page's mode: a record opens it
// read-only, anything else opens an empty form with "提交".
void Detail::evaluate() {
    const Value facts = info();
    const Value task = firstTask();
    CourseService::queryEvaluation(task["diary_id"], facts["teacher_id"], facts["organization_id"],
                                   guard(this, [this, facts, task](const Value& stored) {
                                       const bool editable = !stored.isRecord();
                                       // Merges the stored stars and text into the facts, because
                                       // Evaluation fills its form from a single record.
                                       if (!editable) ObjectUtil::putAll2(facts, stored);
                                       // Set after the merge so that the id of the first task
                                       // stands; Evaluation::submit() reads it from the page's
                                       // data.
                                       facts.set("diary_id", task["diary_id"]);
                                       auto& page = create<evaluation::Evaluation>(editable ? "提交" : "");
                                       page.setEditable(editable);
                                       page.setData(facts);
                                       if (Ref<Application> stack = application()) stack->addPage(page);
                                   }));
}

void Detail::viewHomework() {
    // The names come from the facts of the reply, but the plan's id from data().
    const Value facts = info();
    CourseService::getSingleCourseTask(data()["plan_id"], guard(this, [this, facts](const Value& tasks) {
                                           auto& list = create<task::BabyCourseTask>();
                                           list.setTeacherName(facts["teacher_name"].toString());
                                           list.setOrganizationName(facts["organization_name"].toString());
                                           list.setTasks(tasks);
                                           pushPlainPage(*this, "宝贝作业", list);
                                       }));
}

}  // namespace yumo::course::finishedcoursedetail

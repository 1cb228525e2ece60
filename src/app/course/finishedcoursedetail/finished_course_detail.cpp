/*
 * Lays out a finished class as one scrolling column: top line, task rows, and a result form that
 * is refilled for the selected task. The column is built once, on the first refresh() that finds a
 * non-empty reply. Selecting a row runs viewTaskResult(), which moves the star and has
 * createTaskResult() fill the emptied result form. A tap on a row's arrow area goes to
 * viewDetail() and opens the task's own page.
 */
#include "app/course/finishedcoursedetail/finished_course_detail.h"

#include "app/content_image_viewer.h"
#include "app/course/finishedcoursedetail/stars.h"
#include "app/course/finishedcoursedetail/task_form.h"
#include "app/course/finishedcoursedetail/top.h"
#include "app/palette.h"
#include "app/task/details/task_detail.h"
#include "app/tool.h"
#include "framework/component/form.h"
#include "framework/component/form_item.h"
#include "framework/component/image.h"
#include "framework/reflect/describe.h"
#include "framework/system/application.h"

namespace yumo::course::finishedcoursedetail {
namespace {

// Sizes in design units, passed through scaled() before use.
constexpr double kInset = 20;
constexpr double kBandHeight = 20;
constexpr double kResultHeight = 80;
constexpr double kCaptionWidth = 160;
/// Room for five thumbs.
constexpr double kThumbsWidth = 200;

}  // namespace

const ClassInfo& FinishedCourseDetail::staticClass() {
    static const ClassInfo info =
        Describe<FinishedCourseDetail, VGroup>("kelo.yumo.course.finishedcoursedetail.FinishedCourseDetail");
    return info;
}

FinishedCourseDetail::FinishedCourseDetail() {
    setVerticalScrollEnabled(true);
    setBackgroundAlpha(1);
}

void FinishedCourseDetail::refresh() {
    VGroup::refresh();
    // An empty reply builds nothing, so a later refresh() can still do so once the reply is there.
    // After that, a new reply does not change the column.
    if (numChildren() > 0 || ArrayList(dataProvider_).isEmpty()) return;
    auto& top = create<Top>(dataProvider_[0]);
    // Width and data are set before attach(), because Top lays out its labels from them.
    top.setWidth(width());
    top.setData(data());
    attach(top);
    addChild(Tool::createGapUI(palette::outline, width(), 1));
    addTasks(dataProvider_[1]);
}

void FinishedCourseDetail::addTasks(const Value& tasks) {
    // Without tasks neither form is created. The selection of the first row below relies on this,
    // as front() needs at least one row.
    if (ArrayList(tasks).isEmpty()) return;
    taskForm_ = create<Form>();
    taskForm_->setArgs({prop::width = width(), prop::top = 0, prop::bottom = 0});
    taskForm_->refresh();
    const std::vector<Value> rows = tasks.items();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        auto& row = create<TaskForm>();
        row.setArgs({prop::width = width(), prop::data = rows[index],
                     prop::click = [this](const TaskForm& tapped) { viewTaskResult(tapped); }});
        // A line separates a row from the next one, so the last has none: of three rows, the first
        // two draw it.
        row.setBottomLine(index + 1 < rows.size());
        row.setMoreClick([this](UIComponent& area) { viewDetail(area); });
        taskForm_->attach(row);
    }
    taskForm_->toRealHealHeight();
    addChild(*taskForm_);
    addChild(Tool::createGapUI(Theme::systemBackgroundColor, width(), scaled(kBandHeight)));
    resultForm_ = create<Form>();
    resultForm_->setArgs({prop::width = width(), prop::top = 0, prop::bottom = 0});
    resultForm_->refresh();
    addChild(*resultForm_);
    // Selects the first task at the start. It has to follow both the attaching of the rows, whose
    // star images are created in their refresh(), and the creation of resultForm_.
    viewTaskResult(*taskForm_->childrenOf<TaskForm>().front());
}

void FinishedCourseDetail::viewTaskResult(const TaskForm& row) {
    // Compares addresses, not data, so exactly the tapped row shows its star even if two tasks
    // hold equal records.
    for (const TaskForm* each : taskForm_->childrenOf<TaskForm>()) each->starImg()->setVisible(each == &row);
    // Drops the previous task's rows, which would otherwise stay above the new ones.
    resultForm_->clearChildren();
    createTaskResult(row.data());
}

// Appends one row for each result, with name, value and thumbs, then the recorded text and
// pictures. It does not clear the form itself; viewTaskResult() does that first.
void FinishedCourseDetail::createTaskResult(const Value& task) {
    const std::vector<Value> results = task["result"].items();
    const double width = resultForm_->width();
    for (std::size_t index = 0; index < results.size(); ++index) {
        const Value& result = results[index];
        auto& row = create<FormItem>();
        row.setArgs({prop::width = width, prop::height = scaled(kResultHeight), prop::needColon = false,
                     prop::labelWidth = scaled(kCaptionWidth), prop::left = scaled(kInset),
                     prop::right = scaled(kInset), prop::borderColor = palette::outline,
                     prop::bottomLine = index + 1 < results.size()});
        row.setLabel(result["name"].toString());
        row.setComponent(Tool::createLabel(result["value"], 0, scaled(kResultHeight), 0, 0,
                                           {prop::fontColor = palette::secondaryText}, nullptr));
        auto& thumbs = create<Stars>();
        thumbs.setLevel(result["level"].toInt());
        // The height has to be set before refresh(), which centres the thumbs in it. The width
        // holds five thumbs of 40; level 3 fills 120 of the 200.
        thumbs.setSize(scaled(kThumbsWidth), scaled(Stars::kThumbSide));
        thumbs.refresh();
        row.setRightComponent(thumbs);
        resultForm_->attach(row);
    }
    // Either text or files are enough for the viewer; with neither, the form ends after the
    // results.
    if (!task["course_content"].isBlank() || ArrayList(task["files"]).length() > 0) {
        auto& viewer = create<ContentImageViewer>(ContentImageViewer::Options{.top = scaled(kInset),
                                                                              .bottom = scaled(kInset),
                                                                              .left = scaled(kInset),
                                                                              .right = scaled(kInset),
                                                                              .path = "yumo_school_record"});
        viewer.setArgs({prop::width = width, prop::data = Record{{"content", task["course_content"]},
                                                                 {"files", task["files"]},
                                                                 {"id", task["school_record_id"]}}});
        resultForm_->attach(viewer);
    }
    // Sizes the form again for each selected task, since the number of results and the viewer
    // vary.
    resultForm_->toRealHealHeight();
}

void FinishedCourseDetail::viewDetail(UIComponent& area) {
    // The area carries its row's task as data, put there by TaskForm::refresh().
    if (Ref<Application> stack = application())
        stack->addPage(create<yumo::task::details::TaskDetail>(area.data()));
}

}  // namespace yumo::course::finishedcoursedetail

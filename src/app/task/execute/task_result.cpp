/*
 * Runs the last step of recording an execution, from choosing an evaluation to leaving the wizard.
 * A button press leads through the check and the service call to `recorded`, which brings the task
 * record up to date and shows the reward overlay. Closing that overlay calls `finishExecution`,
 * which updates the lists and takes the page stack back. The steps share one task record, which
 * also carries two passing values, the opener and the reward's growth value, until the end removes
 * them.
 */
#include "app/task/execute/task_result.h"

#include "app/course/task/baby_course_task.h"
#include "app/course/task/course_task.h"
#include "app/diary/diary_service.h"
#include "app/memory/memory.h"
#include "app/palette.h"
#include "app/task/details/icon_h_group.h"
#include "app/task/details/task_detail.h"
#include "app/task/grow_task.h"
#include "app/task/list/task_list.h"
#include "app/task/task_service.h"
#include "app/task/task_texts.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/image.h"
#include "framework/component/radio_button_group.h"
#include "framework/component/v_group.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"
#include "framework/system/kelo_system.h"
#include "framework/system/pop_up.h"
#include "framework/tools/date_util.h"
#include "platform/device/host.h"

namespace yumo::task::execute {
namespace {

using user::UserService;

constexpr Color kOverlay = 0x3C6776;
constexpr Color kOverlayLine = 0x638591;
constexpr double kLineThickness = 2;
constexpr Color kOlive = 0x697A07;
constexpr double kButtonWidth = 300;
constexpr double kButtonHeight = 110;
constexpr double kMargin = 40;
constexpr const char* kFinishOne = "完成本次";
constexpr const char* kEndEarly = "提前结束任务";

/// The page of the stack that shows this very record as a task page, or -1.
int taskPageIndex(const Application& stack, const Value& task) {
    // The search runs from the top of the stack down, so the uppermost match wins.
    for (int index = stack.numChildren() - 1; index >= 0; --index) {
        auto* page = dynamic_cast<details::TaskDetail*>(&stack.getChildAt(index));
        // Identity is compared, not content: another record with equal fields does not match.
        if (page && page->data().identity() == task.identity()) return index;
    }
    return -1;
}

}  // namespace

// ---- TaskSurprise

QString TaskSurprise::countText(const Value& task) {
    const int done = task["executeNum"].toInt();
    const int cycle = task["cycle_daysnum"].toInt();
    // An early end is tested first, since it can come at any count. With a cycle of 7, 3 done
    // gives "还需完成4次" and 7 done gives "7次任务执行完成". The same 3 with `advanced` set says that the
    // task ended early.
    if (task["advanced"].toInt() == 1) return "当前已完成" + QString::number(done) + "次，任务已提前完成";
    if (cycle == done) return QString::number(cycle) + "次任务执行完成";
    return "当前已完成" + QString::number(done) + "次，还需完成" + QString::number(cycle - done) + "次";
}

void TaskSurprise::refresh() {
    setBackgroundColor(kOverlay);
    setBackgroundAlpha(0.95);
    UIComponent::refresh();
    const Args white{prop::fontColor = palette::white, prop::horizontalAlign = HAlign::Center};
    // The texts are made on the first refresh and not changed later, so the data must be set
    // before it.
    if (!growthValueLab_) {
        growthValueLab_ = Tool::createLabel("嘿，真棒！成长值+" + data()[key::growthValue2].toString(),
                                            width(), scaled(150), 0, 0, white, this);
        img_ = Tool::createImage2("images/task/taskmark.png", scaled(184), scaled(154), 0, 0, {}, this);
        executeNumLab_ = Tool::createLabel(countText(data()), width(), scaled(150), 0, 0, white, this);
    }
    layout();
}

void TaskSurprise::layout() {
    // A size change can arrive before the first refresh, when there is nothing to place yet.
    if (!growthValueLab_) return;
    const double line = scaled(kLineThickness);
    graphics()
        .setFill({kOverlayLine})
        .clearStroke()
        .drawRect({scaled(110), height() / 2 - line / 2, width() - scaled(220), line});
    growthValueLab_->setWidth(width());
    growthValueLab_->moveTo(0, height() / 2 - line - growthValueLab_->height());
    growthValueLab_->refresh();
    // The picture stands on the growth label, so the label has to be moved first.
    img_->moveTo((width() - img_->width()) / 2, growthValueLab_->y() - img_->height());
    executeNumLab_->setWidth(width());
    executeNumLab_->moveTo(0, height() / 2 + line);
    executeNumLab_->refresh();
}

bool TaskSurprise::sizeChange(double width, double height) {
    // The base class tells whether the size was taken over; without a change the old layout still
    // holds.
    if (!UIComponent::sizeChange(width, height)) return false;
    layout();
    return true;
}

// ---- The end of an execution

void finishExecution(const Value& task, Application* stack) {
    task.remove(key::growthValue2);
    // The opener is read before its key is removed, because the choice of the way back depends on
    // it. Both passing values go even when there is no stack, so they don't stay behind in the
    // record.
    UIComponent* opener = task[key::parent].as<UIComponent>();
    task.remove(key::parent);
    if (!stack) return;
    // The cast of a null opener gives null, so a task without an opener falls through all these
    // cases to the last one.
    if (dynamic_cast<list::MyTask*>(opener)) {
        // Either list may show the task, so both are updated whichever of the two opened it.
        list::MyTask::updateTask(task);
        GrowTask::updateTask(task);
        return stack->backTo(1);
    }
    if (dynamic_cast<GrowTask*>(opener)) {
        list::MyTask::updateTask(task);
        GrowTask::updateTask(task);
        return stack->backToFirst();
    }
    // Homework goes back to its list: "作业" on the second page, "宝贝作业" on the fourth.
    if (dynamic_cast<course::task::CourseTask*>(opener)) {
        course::task::CourseTask::updateTask(task);
        return stack->backTo(1);
    }
    if (dynamic_cast<course::task::BabyCourseTask*>(opener)) {
        course::task::BabyCourseTask::updateTask(task);
        return stack->backTo(3);
    }
    if (opener) return;
    // Opened without a list: back to the page that opened the task page, so that no second press records
    // another execution.
    const int taskPage = taskPageIndex(*stack, task);
    // With the task page at index 2 the stack goes back to 1. Index 0 has no page below it and -1
    // means no match, so both leave the stack alone.
    if (taskPage > 0) stack->backTo(taskPage - 1);
}

// ---- TaskResult

TaskResult::TaskResult(const Value& task, const Value& input) : saveData(input) {
    setData(task);
    setTitle("任务状态");
}

void TaskResult::refresh() {
    // The order matters: `layoutMiddle` reads the height of the middle, so it follows the base
    // refresh that lays the page out.
    if (!resultRg_) build();
    Page::refresh();
    layoutMiddle();
}

void TaskResult::build() {
    auto& middle = create<UIComponent>();
    middle.setArgs({prop::backgroundColor = 0xF6F6F6, prop::backgroundAlpha = 1});
    const double w = width();
    middle.addChild(details::IconHGroup::createStepBar(3, w));
    middle.addChild(Tool::createGapUI(palette::disabled, w, scaled(2), 1, 0, scaled(150)));
    Tool::createLabel("宝贝的表现是？", w, scaled(95), 0, scaled(152),
                      {prop::fontSize = Theme::fontSize_big, prop::background = true,
                       prop::backgroundColor = palette::white, prop::backgroundAlpha = 1,
                       prop::leftMargin = scaled(kMargin)},
                      &middle);
    auto& standards = create<VGroup>();
    standards.setArgs({prop::y = scaled(247), prop::width = w, prop::verticalScrollEnabled = true});
    resultRg_ = create<RadioButtonGroup>();
    resultRg_->setOrientation(Orientation::Vertical);
    resultRg_->setArgs({prop::width = w, prop::left = scaled(kMargin), prop::right = scaled(kMargin),
                        prop::top = scaled(kMargin), prop::bottom = scaled(kMargin),
                        prop::gridWidth = w - scaled(2 * kMargin), prop::gridHeight = scaled(80),
                        prop::gridVGap = scaled(5), prop::itemLabelField = "name",
                        prop::itemValueField = "kuid", prop::fontSize = Theme::fontSize_big,
                        prop::fontColor = Theme::systemColor});
    resultRg_->setWordWrap(true);
    resultRg_->setMultiline(true);
    resultRg_->setBoxSize(scaled(40));
    resultRg_->setDataProvider(data().has("pgbzs") ? data()["pgbzs"] : Value(ArrayList()));
    const int count = data()["pgbzs"].size();
    // The height is that of the rows, the gaps between them and the margins above and below. Three
    // standards take 3 * 80 + 2 * 5 + 80 = 330 before scaling. The `max` keeps an empty list from
    // counting a negative gap.
    resultRg_->setHeight(count * scaled(80) + std::max(0, count - 1) * scaled(5) + scaled(2 * kMargin));
    resultRg_->refresh();
    standards.attach(*resultRg_);
    // The list has no parent until `layoutMiddle` attaches it, so a strong reference has to keep
    // it alive until then. The middle is handed to the page and is held weakly.
    standards_ = standards;
    middle_ = middle;
    setPageMiddle(middle);
}

/// The standards scroll above the two buttons, which keep to the bottom however many there are.
void TaskResult::layoutMiddle() {
    UIComponent* middle = middle_.get();
    if (!middle || !standards_) return;
    const double buttonsTop = middle->height() - scaled(kMargin + kButtonHeight);
    const double listTop = scaled(247);
    // For a middle 1000 high before scaling, the buttons start at 850 and the list gets 850 - 247
    // - 20 = 583. On a low screen it keeps at least the height of one row.
    standards_->setHeight(std::max(scaled(80), buttonsTop - listTop - scaled(20)));
    // A parent shows that an earlier pass has attached the list and made the buttons. Later passes
    // stop here, or each refresh would add another pair.
    if (standards_->parent()) return;
    middle->attach(*standards_);
    const auto button = [&](const char* caption, double x, Color color, double alpha) {
        Label& tapped = Tool::createLabel(
            caption, scaled(kButtonWidth), scaled(kButtonHeight), x, buttonsTop,
            {prop::background = true, prop::backgroundColor = color, prop::backgroundAlpha = alpha,
             prop::fontColor = palette::white, prop::fontSize = Theme::fontSize_big,
             prop::horizontalAlign = HAlign::Center, prop::cornerRadius = 2 * Theme::cornerRadius,
             prop::mouseOverrideEffect = true, prop::mouseOverAlpha = 0.7},
            middle);
        // The caption is also the button's identity: `exeTask` compares it with `kFinishOne`.
        tapped.setClick([this, text = QString(caption)] { exeTask(text); });
    };
    button(kEndEarly, scaled(kMargin), Theme::systemColor, 0.5);
    button(kFinishOne, middle->width() - scaled(kMargin + kButtonWidth), kOlive, 1);
}

void TaskResult::exeTask(const QString& button) {
    if (button == kFinishOne) {
        // The count is raised only after the reply, so this execution is added here. With 6 of 7
        // done it is the last one and today becomes the end date; with 5 done the date stays
        // empty, which means that the task goes on.
        const bool endsCycle = data()["executeNum"].toInt() + 1 == data()["cycle_daysnum"].toInt();
        return _exeTask(false, endsCycle ? DateUtil::formatDate(platform::now()) : QString());
    }
    // The answer comes later, so `guard` ties the handler to the page. Any answer but "提前结束"
    // records nothing.
    Alert::show("提前结束任务可获得一半的任务成长值,您的孩子已经学会了吗？",
                guard(this,
                      [this](const QString& pressed) {
                          if (pressed == "提前结束") _exeTask(true, DateUtil::formatDate(platform::now()));
                      }),
                {"取消", "提前结束"});
}

void TaskResult::_exeTask(bool advanced, const QString& endDate) {
    const Value standard = resultRg_->getValue();
    saveData.set("taskStandardId", standard);
    // No choice and the id 0 both stop here, before the task record is touched.
    if (standard.isNull() || standard.toInt() == 0) return Alert::show("请选择宝贝表现！");
    const int isPublic = saveData["isPublic"].toBool() ? 1 : 0;
    saveData.set("isPublic", isPublic);
    // The number of this execution is taken from this list and `recorded` adds the reply to it, so
    // it must exist.
    if (!data().has("diarys") || data()["diarys"].isNull()) data().set("diarys", ArrayList());
    data().set("isPublic", isPublic);
    data().set("end_date", endDate);
    data().set("advanced", advanced ? 1 : 0);

    TaskService::Execution run;
    // Executions are numbered from 1: with two entries in the list this one gets 3.
    run.sid = ArrayList(data()["diarys"]).length() + 1;
    run.taskId = data()["task_id"].toInt();
    run.babyTaskId = data()["baby_task_id"].toInt();
    run.planTaskId = data()["plan_task_id"].toInt();
    run.content = saveData["content"].toString();
    run.files = saveData["files"].toString();
    run.accompanyId = saveData["accompanyId"].toInt();
    run.initiativeId = saveData["initiativeId"].toInt();
    run.independId = saveData["independId"].toInt();
    run.heartId = saveData["heartId"].toInt();
    run.taskStandardId = standard.toInt();
    run.isPublic = isPublic;
    // Input that carries no type is sent as type 1.
    run.type = saveData.has("type") ? saveData["type"].toInt() : 1;
    run.endDate = endDate;
    run.advanced = advanced ? 1 : 0;
    TaskService::exeTask(run, guard(this, [this, advanced, endDate](const Value& reply) {
                             recorded(reply, advanced, endDate);
                         }));
}

void TaskResult::recorded(const Value& reply, bool advanced, const QString& endDate) {
    // Without a reply nothing is counted and no reward is shown; the page stays open.
    if (reply.isNull()) return Alert::show("任务执行失败！");
    const Value task = data();
    task.set("sid", reply["sid"]);
    ArrayList(task["diarys"]).addItem(reply);
    // This must be tested before the count is raised. The first execution is what joins the baby
    // to the task, and its reply brings the id under which the cards find the task later.
    if (task["executeNum"].toInt() == 0) {
        task.set("joinNum", task["joinNum"].toInt() + 1);
        task.set("baby_task_id", reply["baby_task_id"]);
    }
    const int done = task["executeNum"].toInt() + 1;
    task.set("executeNum", done);
    const int cycle = task["cycle_daysnum"].toInt();
    // An early end wins over the count, even on the last execution. Otherwise 7 of 7 is completed
    // and 3 of 7 is still running.
    if (advanced) {
        task.set("state", state::endedEarly);
    } else if (done == cycle) {
        task.set("state", state::completed);
    } else if (done < cycle) {
        task.set("state", state::running);
    }
    const int growth = reply["growthValue"].toInt();
    // The end date is filled for the last execution and for an early end, so it tells here whether
    // the task is over.
    if (!endDate.isEmpty()) {
        UserService::addCurrentBabyTaskNumsAndGrowthValue(growth, 1, 1);
    } else {
        UserService::addCurrentBabyTaskNumsAndGrowthValue(growth);
    }
    UserService::addUserCoin(reply["coin"].toInt());
    // The overlay takes its text from this key, so it has to be set before `showReward`.
    // `finishExecution` removes it again.
    task.set(key::growthValue2, reply["growthValue"]);
    showReward();
    fetchMemoryEntry(reply);
}

void TaskResult::showReward() {
    auto& surprise = create<TaskSurprise>();
    surprise.setSize(width(), screenHeight());
    surprise.moveTo(0, 0);
    // The data goes in before the overlay is shown, since its first refresh builds the texts from
    // it.
    surprise.setData(data());
    // The tap and the back key both close the overlay, and closing ends the execution. The page may be gone
    // by then, so the handler holds what it needs.
    surprise.setClick([](TaskSurprise& overlay) { PopUp::close(&overlay); });
    surprise.setDisappear([task = data(), stack = Weak<Application>(application().get())] {
        finishExecution(task, stack.get());
    });
    PopUp::show(surprise);
}

void TaskResult::fetchMemoryEntry(const Value& reply) {
    // An execution with neither text nor files asks for no memory entry.
    if (saveData["content"].isBlank() && saveData["files"].isBlank()) return;
    // The answer is handled alike whenever it comes, so it needs no page of the wizard.
    diary::DiaryService::getMemorDiary(reply, UserService::currentBabyId(), saveData["type"].toInt(),
                                       [reply](const Value& entry) {
                                           if (entry.isNull()) return;
                                           // The entry takes over the number of the execution
                                           // before it joins the memory.
                                           entry.set("sid", reply["sid"]);
                                           memory::Memory::addDiary(entry);
                                       });
}

}  // namespace yumo::task::execute

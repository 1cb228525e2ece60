/*
 * Shows the current baby's tasks as a column of cards, with a title above and a link to the full
 * task list below. A pull replaces the cards, while loading more appends tasks after the last one.
 * The link stays the last child, and the code that inserts cards relies on that. Other pages reach
 * the living block through static methods, which find it in the app state and do nothing without
 * one.
 */
#include "app/task/grow_task.h"

#include "app/task/details/task_detail.h"
#include "app/task/list/task_list.h"
#include "app/task/task_item.h"
#include "app/task/task_service.h"
#include "app/task/task_texts.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/app_state.h"
#include "framework/reflect/describe.h"
#include "framework/system/application.h"

namespace yumo::task {
namespace {

constexpr Color kBlockBackground = 0xF6F6F6;
constexpr Color kBlockText = 0x42607C;
constexpr double kTitleHeight = 50;

struct Shared {
    // The reference is weak, so the app state doesn't keep a closed block alive.
    Weak<GrowTask> current;
};

/// The title names the current baby, or greets when there is none.
QString titleText() {
    const Value baby = user::UserService::currentBaby();
    // Without a baby this gives "HI，宝贝的成长游戏".
    return (baby.isNull() ? QString("HI，") : baby["bname"].toString()) + "宝贝的成长游戏";
}

Args blockText(VAlign align) {
    return {
        prop::fontColor = kBlockText, prop::horizontalAlign = HAlign::Center,   prop::verticalAlign = align,
        prop::background = true,      prop::backgroundColor = kBlockBackground, prop::backgroundAlpha = 1};
}

}  // namespace

const ClassInfo& GrowTask::staticClass() {
    // The description is built on the first call and shared by later ones. The strings are the
    // names under which the methods are found.
    static const ClassInfo info = Describe<GrowTask, VGroup>("kelo.yumo.task.GrowTask")
                                      .method("refreshTask", &GrowTask::refreshTask)
                                      .method("reloadTask", &GrowTask::reloadTask)
                                      .method("refreshTitle", &GrowTask::refreshTitle);
    return info;
}

GrowTask::GrowTask() {
    // The newest block takes over as the current one. The top margin below leaves room for the
    // title, which is placed outside the column.
    appState<Shared>().current = this;
    setArgs({prop::horizontalAlign = HAlign::Center, prop::gap = scaled(20),
             prop::backgroundColor = kBlockBackground, prop::backgroundAlpha = 1,
             prop::top = scaled(kTitleHeight)});
}

GrowTask* GrowTask::current() {
    const Weak<GrowTask>& block = appState<Shared>().current;
    return block.isAlive() ? block.get() : nullptr;
}

void GrowTask::updateTask(const Value& task) {
    GrowTask* block = current();
    if (!block) return;
    const std::vector<TaskItem*> cards = block->cardsOf(task);
    for (TaskItem* card : cards) {
        card->setData(task);
        card->refresh();
    }
    // A first execution brings a new running task, which the block may already show.
    if (cards.empty() && task["sid"].toInt() == 1) block->createTaskItem(task, true);
}

void GrowTask::refreshCommentNum(int babyTaskId) {
    GrowTask* block = current();
    // The id 0 stands for no id and would otherwise match every card that has none.
    if (!block || babyTaskId == 0) return;
    for (TaskItem* card : block->childrenOf<TaskItem>()) {
        if (card->data()["baby_task_id"].toInt() == babyTaskId) card->refreshCommentNum();
    }
}

void GrowTask::clickTask(UIComponent& card) {
    const Value task = card.data();
    // An opener already set is kept, such as the block that a card's own handler enters.
    // `finishExecution` later chooses the way back by it.
    if (!task.has(key::parent)) {
        if (UIComponent* opener = card.getParent()) task.set(key::parent, Value(*opener));
    }
    Ref<Application> stack = card.application();
    if (stack) stack->addPage(create<details::TaskDetail>(task));
}

void GrowTask::refresh() {
    VGroup::refresh();
    if (!title_) {
        title_ = Tool::createLabel(titleText(), width(), scaled(kTitleHeight), 0, 0,
                                   blockText(VAlign::Center), nullptr);
        // The title bypasses the column's own children, so clearing and inserting cards doesn't
        // touch it.
        addChildToSuper(*title_);
        link_ = Tool::createLabel("查看更多任务", width(), scaled(kTitleHeight), 0, 0, blockText(VAlign::Top),
                                  this);
        link_->setClick([this] { openTaskList(); });
    }
    TaskService::getBabyDoTasks(nullptr, guard(this, [this](const Value& tasks) {
                                    totalTasks_ = ArrayList(tasks);
                                    _refreshTask();
                                }));
}

void GrowTask::destory() {
    VGroup::destory();
    totalTasks_ = ArrayList();
    // A newer block may have registered by now, and its entry must survive the end of this one.
    if (appState<Shared>().current.get() == this) appState<Shared>().current = nullptr;
}

void GrowTask::refreshTitle() {
    if (title_) title_->setValue(titleText());
}

void GrowTask::refreshTask() {
    // A second pull during a running request is dropped.
    if (loading_) return;
    loading_ = true;
    // A failed request must not block the next pull.
    TaskService::getBabyDoTasks(nullptr, ResultHandler(guard(this, [this](const Value& tasks) {
                                             totalTasks_ = ArrayList(tasks);
                                             _refreshTask();
                                         })).finally(guard(this, [this] { loading_ = false; })));
}

void GrowTask::reloadTask() {
    const std::vector<TaskItem*> cards = childrenOf<TaskItem>();
    // The date of the last card tells the service where to go on, so without cards there is
    // nothing to ask for.
    if (cards.empty()) return;
    TaskService::getBabyDoTasks(cards.back()->data()["accept_date"], guard(this, [this](const Value& tasks) {
                                    if (tasks.size() == 0) return;
                                    for (const Value& task : tasks.items()) {
                                        totalTasks_.addItem(task);
                                        createTaskItem(task);
                                    }
                                    toRealHealHeight();
                                }));
}

void GrowTask::_refreshTask() {
    // The link has to remain as the last child, because `createTaskItem` counts its place from the
    // end.
    clearChildrenFromTo(0, numChildren() - 1);
    for (const Value& task : totalTasks_.source().items()) createTaskItem(task);
    toRealHealHeight();
}

void GrowTask::createTaskItem(const Value& task, bool toFirst) {
    auto& card = create<TaskItem>();
    card.setSize(width(), width() * Theme::taskIconScale);
    card.setData(task);
    card.setClick([this](UIComponent& tapped) {
        // The opener is set on each tap, replacing one left by another list that shows the same
        // record.
        tapped.data().set(key::parent, Value(*this));
        clickTask(tapped);
    });
    card.refresh();
    if (toFirst) {
        addChildAt(card, 0);
        // A single card adjusts the height itself; callers that add several do it once at the end.
        toRealHealHeight();
    } else {
        // This is the place just before the link. With two cards and the link there are 3
        // children, so the card goes in at 2 and the link moves to 3.
        addChildAt(card, numChildren() - 1);
    }
}

std::vector<TaskItem*> GrowTask::cardsOf(const Value& task) const {
    std::vector<TaskItem*> found;
    const int babyTaskId = task["baby_task_id"].toInt();
    // A task without an id matches no card, not even others without one.
    if (babyTaskId == 0) return found;
    for (TaskItem* card : childrenOf<TaskItem>()) {
        if (card->data()["baby_task_id"].toInt() == babyTaskId) found.push_back(card);
    }
    return found;
}

void GrowTask::openTaskList() {
    if (Ref<Application> stack = application()) stack->addPage(create<list::TaskList>());
}

}  // namespace yumo::task

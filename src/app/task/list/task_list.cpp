/*
 * Shows the tasks as a scrolling column of cards, loaded in pages and narrowed by two selectors in
 * a bar. A selector opens an overlay; what is picked there becomes the selector's label, query()
 * turns the labels into a filter, and the answer replaces the cards. The labels hold what the user
 * sees, while the current… fields hold the filter last set up or answered, and reload() and
 * loadMore() work from those fields. The page at the end of the code creates the list on its first
 * refresh and handles the back button around the age overlay.
 */
#include "app/task/list/task_list.h"

#include "app/failure.h"
#include "app/markup.h"
#include "app/palette.h"
#include "app/task/grow_task.h"
#include "app/task/list/age_select.h"
#include "app/task/list/list.h"
#include "app/task/task_item.h"
#include "app/task/task_service.h"
#include "app/task/task_texts.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/app_state.h"
#include "framework/component/form_item.h"
#include "framework/component/page_top.h"
#include "framework/component/text_input.h"
#include "framework/reflect/describe.h"
#include "framework/system/application.h"
#include "framework/system/pop_up.h"

namespace yumo::task::list {
namespace {

using user::UserService;

constexpr double kBarHeight = 84;
constexpr double kGapHeight = 20;
constexpr Color kGapColor = 0xF6F6F6;
// In months, so 84 is seven years.
constexpr int kOldestTaskAge = 84;
// Two no-break spaces, so that the arrow keeps its distance and cannot wrap away from the label.
const QString kNoBreaks = QString(2, QChar(0x00A0));

// Lets updateTask() find the list without being handed it. The reference is weak, so it does not
// keep the list alive.
struct Shared {
    Weak<MyTask> current;
};

}  // namespace

// ---- MyTask

MyTask::MyTask() {
    // The list made last takes the place of an earlier one.
    appState<Shared>().current = this;
    setArgs({prop::width = scaled(720), prop::verticalScrollEnabled = true, prop::top = scaled(kBarHeight),
             prop::background = true, prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
    setScrollRefresh([this](Container&, bool pulledDown) { pulledDown ? reload() : loadMore(); });
    const int monthAge = UserService::currentBabyMonthAge();
    currentStartAge_ = monthAge;
    // With a baby of 90 months both bounds become 90; with one of 30 months the end stays -1,
    // which means open.
    if (monthAge > kOldestTaskAge) currentEndAge_ = monthAge;
    ageLabel_ = UserService::getAgeTextByMonth(monthAge);
    const auto tapped = [this](TextInput& selector) { selectorClick(selector); };
    typeUI_ = Tool::createTextInput(scaled(360), scaled(kBarHeight), anyType, {}, tapped);
    ageUI_ = Tool::createTextInput(scaled(360), scaled(kBarHeight), anyAge, {}, tapped);
}

MyTask* MyTask::current() {
    const Weak<MyTask>& list = appState<Shared>().current;
    return list.isAlive() ? list.get() : nullptr;
}

void MyTask::updateTask(const Value& task) {
    MyTask* list = current();
    // An id of 0 names no task instance and must not match cards that lack an id themselves.
    const int babyTaskId = task["baby_task_id"].toInt();
    if (!list || babyTaskId == 0) return;
    for (TaskItem* card : list->childrenOf<TaskItem>()) {
        // The search runs on after a hit, since one task instance can stand on several cards.
        if (card->data()["baby_task_id"].toInt() != babyTaskId) continue;
        card->setData(task);
        card->refresh();
    }
}

void MyTask::refresh() {
    VGroup::refresh();
    // The bar is built once and kept, while the query below is sent on each refresh.
    if (!filterBar_) addFilterBar();
    // The first load asks for the default selection, whatever the selectors show.
    TaskService::queryMyTask({}, {}, -1, -1, 0, true,
                             guard(this,
                                   [this](const Value& tasks) {
                                       dataProvider_ = ArrayList(tasks);
                                       refreshTaskList();
                                   }),
                             guard(this, [this] { showFailure(); }));
}

void MyTask::destory() {
    VGroup::destory();
    // A newer list may already have registered itself; its entry must survive the end of this one.
    if (appState<Shared>().current.get() == this) appState<Shared>().current = nullptr;
    // typeUI() and ageUI() dereference these members, so neither may be called from here on.
    typeUI_ = nullptr;
    stateUI_ = nullptr;
    ageUI_ = nullptr;
    dataProvider_ = ArrayList();
}

void MyTask::reload() {
    // Sequence 0 starts at the first page. No failure handler is passed, so the failure view comes
    // only from the query in refresh().
    TaskService::queryMyTask(currentType_, currentState_, currentStartAge_, currentEndAge_, 0,
                             currentStartAge_ == -1 && currentEndAge_ == -1,
                             guard(this, [this](const Value& tasks) {
                                 dataProvider_ = ArrayList(tasks);
                                 refreshTaskList();
                             }));
}

void MyTask::loadMore() {
    const std::vector<TaskItem*> cards = childrenOf<TaskItem>();
    const Value last = cards.empty() ? Value() : cards.back()->data();
    // The last card is the cursor for the next page: if it has age 14 and sequence 3, the query
    // starts from those two instead of from currentStartAge_. Without cards it starts from age 1
    // and sequence 0.
    const int start = cards.empty() ? 1 : last["age"].toInt();
    const int sequence = cards.empty() ? 0 : last["sequence"].toInt();
    TaskService::queryMyTask(currentType_, currentState_, start, currentEndAge_, sequence,
                             isDefaultQuery(currentStartAge_, currentEndAge_),
                             guard(this, [this](const Value& tasks) {
                                 // Leaves before the placeholder is removed, so an empty answer
                                 // keeps the notice on screen instead of a blank list.
                                 if (tasks.size() == 0) return;
                                 // The notice or the failure view gives way to the cards.
                                 removePlaceholder();
                                 // The last card of a page gets no gap below it, so the next page
                                 // has to bring the one that separates them.
                                 addGap();
                                 const std::vector<Value> added = tasks.items();
                                 for (size_t index = 0; index < added.size(); ++index) {
                                     // The record and its card are added together, which keeps
                                     // dataProvider_ in step with what is shown.
                                     dataProvider_.addItem(added[index]);
                                     createTaskItem(added[index], index + 1 < added.size());
                                 }
                             }));
}

void MyTask::refreshTaskList() {
    clearChildren();
    if (dataProvider_.isEmpty()) return createTip();
    // One gap goes on top and one between neighbours, none at the end: two tasks give gap, card,
    // gap, card.
    addGap();
    const std::vector<Value> tasks = dataProvider_.source().items();
    for (size_t index = 0; index < tasks.size(); ++index)
        createTaskItem(tasks[index], index + 1 < tasks.size());
}

// Both 0 and -1 count as no bound here. Bounds of 12 and 36 give two age texts joined by "~"; 12
// and -1 give the first text alone, and -1 and 36 the second without "~".
QString MyTask::getAgeText() const {
    QString text;
    if (currentStartAge_ > 0) text = UserService::getAgeTextByMonth(currentStartAge_);
    if (!text.isEmpty() && currentEndAge_ > 0) text += "~";
    if (currentEndAge_ > 0) text += UserService::getAgeTextByMonth(currentEndAge_);
    return text;
}

void MyTask::addFilterBar() {
    filterBar_ = create<UIComponent>();
    filterBar_->setArgs({prop::width = width(), prop::height = scaled(kBarHeight), prop::background = true,
                         prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
    filterBar_->refresh();
    filterBar_->addChild(*typeUI_);
    ageUI_->setX(scaled(360));
    filterBar_->addChild(*ageUI_);
    // The divider is 45 units high in a bar of 84, so it starts (84 - 45) / 2 = 19.5 units from
    // the top, on the border between the two halves of 360.
    filterBar_->addChild(Tool::createGapUI(palette::disabled, scaled(1), scaled(45), 1, scaled(360),
                                           scaled(kBarHeight - 45) / 2));
    showLook(*typeUI_, false);
    showLook(*ageUI_, false);
    // Added by a different call than the cards, because refreshTaskList() clears the children on
    // each load and never puts the bar back.
    addChildToSuper(*filterBar_);
}

void MyTask::createTaskItem(const Value& task, bool needGap) {
    auto& card = create<TaskItem>();
    card.setDisplayExecuteNum(false);
    card.setWidth(displayAreaWidth());
    card.setData(task);
    card.setClick([this](UIComponent& tapped) {
        // The record has to carry this list before clickTask() is called with the tapped card.
        tapped.data().set(key::parent, Value(*this));
        GrowTask::clickTask(tapped);
    });
    attach(card);
    if (needGap) addGap();
}

void MyTask::addGap() {
    addChild(Tool::createGapUI(kGapColor, displayAreaWidth(), scaled(kGapHeight)));
}

void MyTask::createTip() {
    const double listHeight = displayAreaHeight();
    auto& tip = build<UIComponent>(
        {prop::width = displayAreaWidth(), prop::height = listHeight, prop::background = false});
    // The picture sits 200 units above the middle and the text starts at its lower edge. In an
    // area 1000 units high the picture starts at (1000 - 138) / 2 - 200 = 231 and the text at 369.
    const double pictureTop = (listHeight - scaled(138)) / 2 - scaled(200);
    Tool::createImage2("images/task/tipbg.png", scaled(172), scaled(138), (tip.width() - scaled(172)) / 2,
                       pictureTop, {}, &tip);
    Tool::createLabel(
        "没有找到符合条件的亲子游戏", tip.width(), scaled(100), 0, pictureTop + scaled(138),
        {prop::fontColor = palette::disabled, prop::fontAlpha = 0.7, prop::horizontalAlign = HAlign::Center},
        &tip);
}

void MyTask::showFailure() {
    clearChildren();
    build<Failure>({prop::width = displayAreaWidth(), prop::height = displayAreaHeight()});
}

void MyTask::removePlaceholder() {
    // A list without cards can hold only the notice, the failure view or a stray gap, so the
    // absence of cards is the test for a placeholder.
    if (!childrenOf<TaskItem>().empty()) return;
    clearChildren();
}

// Returns a reference because openChoiceList() writes the choice through it. Selectors are told
// apart by address, and one that is neither type nor state is taken for the age selector.
QString& MyTask::labelOf(const TextInput& selector) {
    if (&selector == typeUI_.get()) return typeLabel_;
    if (&selector == stateUI_.get()) return stateLabel_;
    return ageLabel_;
}

void MyTask::showLook(TextInput& selector, bool open) {
    const QString& label = labelOf(selector);
    const QString arrow = kNoBreaks + (open ? "▼" : "▲");
    // The sign style doubles as the memory of whether the selector is open; selectorClick() reads
    // it back to toggle.
    selector.setSignStyle(open);
    selector.refresh();
    // An open selector is coloured throughout, a closed one only at its arrow.
    selector.setValue(open ? markup::styled(label + arrow, {.color = palette::accent})
                           : markup::plain(label) + markup::styled(arrow, {.color = palette::accent}));
}

void MyTask::selectorClick(TextInput& selector) {
    showLook(selector, !selector.signStyle());
    // An open choice list is closed first. If the type selector was tapped, that was the whole
    // wish; a tap on the age selector goes on to open its own panel.
    if (PopUp::currentPop()) {
        PopUp::close();
        if (&selector == typeUI_.get()) return;
    }
    // The same pattern for the age panel: a second tap on the age selector just closes it, while a
    // tap on the type selector closes it and then opens the choices.
    if (isAgeSelectOnTop()) {
        showLook(*ageUI_, false);
        if (Ref<Application> stack = application()) stack->back();
        if (&selector == ageUI_.get()) return;
    }
    if (&selector == typeUI_.get()) {
        return openChoiceList(selector, anyType, {"不限", "心智", "体智", "情智", "言智", "德智"});
    }
    if (selector.data().toString() == anyState) {
        return openChoiceList(selector, anyState,
                              {"不限", state::notStarted, state::running, state::endedEarly, state::completed,
                               state::notExecuted, state::failed});
    }
    openAgeSelect();
}

FormItem& MyTask::createFormItem(const QString& label, const Value& data, const Handler& click) {
    // The qualifier is needed: the bare name would find this method itself and recurse without
    // end.
    return list::createFormItem(label, data, click);
}

void MyTask::openChoiceList(TextInput& selector, const QString& anyLabel, const Array& items) {
    auto& choices = create<List>();
    choices.setData(anyLabel);
    choices.setDataProvider(items);
    choices.setWidth(selector.width());
    const QPointF below = selector.localToGlobal({0, selector.height()});
    choices.moveTo(below.x(), below.y());
    // With no filter set, the label "分类" equals none of the items, so the list falls back to
    // colouring its first row, "不限".
    choices.setValue(labelOf(selector));
    choices.setClickComplete([list = Weak<List>(choices)] {
        if (list.isAlive()) PopUp::close(list.get());
    });
    // Also runs when the pop-up closes without a choice. The list then still holds the label it
    // was given, so the label stays as it was and query() finds nothing to do.
    choices.setDisappear(guard(this, [this, chooser = Weak<TextInput>(selector), anyLabel](List& list) {
        if (!chooser.isAlive()) return;
        const QString chosen = list.getValue().toString();
        labelOf(*chooser) = chosen == "不限" ? anyLabel : chosen;
        showLook(*chooser, false);
        query();
    }));
    PopUp::show(choices);
}

void MyTask::openAgeSelect() {
    Ref<Application> stack = application();
    if (!stack) return;
    auto& panel = create<AgeSelect>();
    // Converted to the coordinates of the application, since the panel becomes its child and fills
    // the height left below this point.
    const QPointF top = stack->globalToLocal(localToGlobal({0, scaled(kBarHeight)}));
    panel.moveTo(0, top.y());
    panel.setSize(width(), stack->height() - top.y());
    panel.setValue(getAgeText());
    // The panel belongs to the application and not to this list, so it may still be there when the
    // list is gone.
    panel.confirmComplete = [this, weakSelf = Weak<MyTask>(this)](const QString& value) {
        if (!weakSelf.isAlive()) return;
        ageConfirmed(value);
    };
    panel.refresh();
    stack->addChild(panel);
}

void MyTask::ageConfirmed(const QString& value) {
    // An empty value leaves the earlier age in force.
    if (!value.isEmpty()) ageLabel_ = value;
    showLook(*ageUI_, false);
    query();
    // Checked first, because back() without the panel on top would take away the page itself.
    if (Ref<Application> stack = application(); stack && isAgeSelectOnTop()) stack->back();
}

// The reverse of getAgeText(): a text with "~" gives both bounds, a single age sets the start and
// leaves the end at -1.
MyTask::Filter MyTask::filterOfLabels() const {
    Filter filter;
    if (typeLabel_ != anyType) filter.type = typeLabel_;
    if (stateLabel_ != anyState) filter.state = stateLabel_;
    if (ageLabel_.isEmpty() || ageLabel_ == anyAge) return filter;
    const QStringList ages = ageLabel_.split("~");
    filter.startAge = UserService::getMonthAge2(ages[0]);
    if (ages.size() > 1) filter.endAge = UserService::getMonthAge2(ages[1]);
    return filter;
}

void MyTask::query() {
    const Filter wanted = filterOfLabels();
    // Choosing what is already in force sends nothing.
    if (wanted == Filter{currentType_, currentState_, currentStartAge_, currentEndAge_}) return;
    // The flag describes the filter in force before the change.
    TaskService::queryMyTask(wanted.type, wanted.state, wanted.startAge, wanted.endAge, 0,
                             isDefaultQuery(currentStartAge_, currentEndAge_),
                             guard(this, [this, wanted](const Value& tasks) {
                                 dataProvider_ = ArrayList(tasks);
                                 refreshTaskList();
                                 // The filter is taken over only with its answer, so until then
                                 // reload() and loadMore() go on with the old one, and after a
                                 // failed query the same choice can be sent again.
                                 currentType_ = wanted.type;
                                 currentState_ = wanted.state;
                                 currentStartAge_ = wanted.startAge;
                                 currentEndAge_ = wanted.endAge;
                             }));
}

bool MyTask::isAgeSelectOnTop() const {
    Ref<Application> stack = const_cast<MyTask*>(this)->application();
    return stack && stack->pageFromTop<AgeSelect>(0) != nullptr;
}

bool MyTask::isDefaultQuery(int startAge, int endAge) const {
    // For a baby of 14 months, 14 and -1 is the default, as is -1 and -1; 20 and -1 is not, nor is
    // 14 and 14.
    return (startAge == UserService::currentBabyMonthAge() || startAge == -1) && endAge == -1;
}

// ---- TaskList

const ClassInfo& TaskList::staticClass() {
    static const ClassInfo info = Describe<TaskList, Page>("kelo.yumo.task.list.TaskList");
    return info;
}

TaskList::TaskList() {
    setTitle("亲子游戏");
    auto& bar = create<PageTop>();
    bar.setBackClick([this] {
        Ref<Application> stack = application();
        if (!stack) return;
        // Must be read before the first back(), which takes the panel away. The second back() then
        // leaves the page.
        const bool overlayOnTop = stack->pageFromTop<AgeSelect>(0) != nullptr;
        stack->back();
        if (overlayOnTop) stack->back();
    });
    setPageTop(bar);
}

void TaskList::refresh() {
    // Made here and not in the constructor, so the baby's age is read at the first refresh; later
    // refreshes keep the list and its filter.
    if (!mytask_) {
        mytask_ = create<MyTask>();
        setPageMiddle(*mytask_);
    }
    Page::refresh();
}

}  // namespace yumo::task::list

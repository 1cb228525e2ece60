/*
 * Checks the task pages from end to end: choosing a task in the filtered list, recording an
 * execution in three steps, and what the home block, the status page, the feed and the memory
 * timeline show of it afterwards. The cases tap through the pages by their texts, then compare the
 * components with the arguments the test server recorded. Those arguments are checked by position,
 * so a changed parameter order shows up here. A reply is replaced or delayed with once(), which
 * has to come before the action that sends the call.
 */
#include "app/comment/comment.h"
#include "app/comment/reply_bar.h"
#include "app/failure.h"
#include "app/task/details/menu.h"
#include "app/task/details/task_detail.h"
#include "app/task/details/task_detail_middle.h"
#include "app/task/execute/task_character.h"
#include "app/task/execute/task_result.h"
#include "app/task/grow_task.h"
#include "app/task/line/task_trends.h"
#include "app/task/list/age_select.h"
#include "app/task/list/task_list.h"
#include "app/task/record/behavior_item.h"
#include "app/task/record/record_detail.h"
#include "app/task/record/task_do_middle.h"
#include "app/task/record/task_execute_detail.h"
#include "app/task/task_item.h"
#include "app/task/task_service.h"
#include "framework/component/check_box.h"
#include "framework/component/icon.h"
#include "framework/component/image.h"
#include "framework/component/label.h"
#include "framework/component/media_button.h"
#include "framework/component/page.h"
#include "framework/component/page_top.h"
#include "framework/component/text_area.h"
#include "framework/system/application.h"
#include "support/app/journey.h"
#include "support/framework/pictures.h"
#include "support/framework/wheels.h"

namespace yumo::task {
namespace {

namespace demo = test::demo;

class TaskJourney : public test::Journey {
protected:
    // The block lives on under the pages opened over it, so a case may keep the reference and read
    // its cards after coming back.
    GrowTask& openHome() {
        startLoggedIn();
        return app.find<GrowTask>();
    }
    list::TaskList& openTaskList() {
        startLoggedIn();
        return open(create<list::TaskList>());
    }
    /// Records a private execution without text or photos, up to the choice of the standard.
    void recordPrivately(const QString& playButton, const QString& standard) {
        app.tap(playButton);
        // Unticking the box makes the record private. A public one would be stopped at the next
        // button for its missing text and then for its missing photo. The caller makes the last
        // tap, which either completes this execution or ends the task early.
        app.tap(app.find<CheckBox>());
        app.tap("去挖掘宝贝个性");
        test::chooseTraits(app);
        app.tap("去选择宝贝表现");
        app.tap(standard);
    }
};

TEST_F(TaskJourney, AFirstExecutionIsRecordedInThreeSteps) {
    startLoggedIn();
    // The memory tab is opened once before the execution, so the entry looked for at the end has
    // to reach a timeline that was already built.
    app.tap("回忆");
    app.tap("首页");
    open(create<list::TaskList>());
    app.screenshot("task-list");
    app.tap("积木叠高高");
    app.screenshot("task-guidance");
    app.tap("马上去玩吧");
    app.screenshot("task-step1");

    // A refused step leaves the page as it is, so the same button is tapped again after each
    // correction. The text is asked for before the picture.
    app.tap("去挖掘宝贝个性");
    EXPECT_TRUE(app.dismissAlert("留下点什么吧！"));
    app.typeInto("说点什么吧", "叠了四块才倒");
    app.tap("去挖掘宝贝个性");
    EXPECT_TRUE(app.dismissAlert("有图片才可公开！"));
    test::addPhotoFromLibrary(app);
    app.screenshot("task-step1-photo");
    app.tap("去挖掘宝贝个性");
    app.screenshot("task-step2");

    // The partner is the first trait to be checked, so with nothing chosen the complaint names it
    // and not the others.
    app.tap("去选择宝贝表现");
    EXPECT_TRUE(app.dismissAlert("请选择陪伴人！"));
    test::chooseTraits(app);
    app.screenshot("task-step2-chosen");
    app.tap("去选择宝贝表现");
    app.screenshot("task-step3");

    app.tap("完成本次");
    EXPECT_TRUE(app.dismissAlert("请选择宝贝表现！"));
    app.tap("能自己叠起三块以上");
    app.tap("完成本次");
    app.screenshot("task-reward");
    EXPECT_TRUE(app.shows("嘿，真棒！成长值+10"));
    EXPECT_TRUE(app.shows("当前已完成1次，还需完成2次"));
    for (const char* line : {"嘿，真棒！成长值+10", "当前已完成1次，还需完成2次"})
        EXPECT_EQ(app.around<Label>(line).fontSize(), Theme::fontSize) << line;
    const test::Request sent = app.server().lastCall("exeTask");
    EXPECT_EQ(sent.args.size(), 18);
    EXPECT_EQ(sent.args[0], 1);
    EXPECT_EQ(sent.args[7], "叠了四块才倒");
    EXPECT_EQ(sent.args[16], "");
    // Pairs of argument index and expected value. Index 14 is 1 for a public record and index 17
    // is 0 for a task that is not ended early; the cases from the home block send the opposite
    // values.
    const std::pair<int, Value> places[] = {{2, 0},  {4, demo::babyId}, {5, demo::userId}, {6, 14},
                                            {12, 1}, {14, 1},           {15, 1},           {17, 0}};
    for (const auto& [index, value] : places) EXPECT_TRUE(sent.args[index].looselyEquals(value)) << index;
    EXPECT_GT(sent.args[13].toInt(), 0) << "the chosen standard";
    EXPECT_EQ(app.server().calls("getTaskDiary").size(), 1u) << "the memory entry of a text and a photo";

    // The tap on the reward leads past the three steps and the task page, straight back to the
    // list.
    app.tapAt({360, 200});
    EXPECT_TRUE(app.shows("亲子游戏"));
    EXPECT_TRUE(app.shows("已参与"));
    app.screenshot("task-list-after");
    app.back();
    app.tap("回忆");
    EXPECT_TRUE(app.shows("完成积木叠高高任务第1次")) << "the memory timeline has the entry";
    app.screenshot("task-memory-entry");
}

TEST_F(TaskJourney, TheListIsFilteredByCategoryAndAgeRange) {
    list::TaskList& page = openTaskList();
    list::MyTask& tasks = *page.mytask();
    EXPECT_EQ(tasks.ageLabel(), "1岁2月");
    EXPECT_EQ(app.server().lastCall("queryMyTask").args[8], true);

    app.tap(tasks.typeUI());
    app.screenshot("task-categories");
    app.tap("言智");
    EXPECT_EQ(tasks.typeLabel(), "言智");
    EXPECT_EQ(app.server().lastCall("queryMyTask").args[3], "言智");

    app.tap(tasks.ageUI());
    app.tap("区间筛选");
    // The second argument counts matches from 0, so this taps the second "0岁" on the screen.
    app.tap("0岁", 1);
    test::turnWheels(app, {"1岁", "0月"});
    test::closePicker(app);
    app.tap("10岁");
    test::turnWheels(app, {"3岁", "0月"});
    test::closePicker(app);
    app.screenshot("task-age-range");
    app.tap("确认");
    const test::Request ranged = app.server().lastCall("queryMyTask");
    // The bounds are sent in months: 1岁0月 is 1 * 12 + 0 = 12 and 3岁0月 is 3 * 12 + 0 = 36.
    EXPECT_EQ(ranged.args[5], 12);
    EXPECT_EQ(ranged.args[6], 36);
    EXPECT_EQ(tasks.ageLabel(), "1岁~3岁");
    EXPECT_EQ(tasks.getAgeText(), "1岁~3岁");
    EXPECT_EQ(tasks.childrenOf<TaskItem>().size(), 4u);

    app.tap(tasks.typeUI());
    app.tap("德智");
    EXPECT_TRUE(app.shows("没有找到符合条件的亲子游戏"));
    app.screenshot("task-list-empty");
}

TEST_F(TaskJourney, TheAgeFilterOpensOnTheBabysAgeAndTheBackKeysTakeItAway) {
    list::TaskList& page = openTaskList();
    list::MyTask& tasks = *page.mytask();
    // Counted before the panel opens, so that confirming the unchanged age can be shown to send
    // nothing.
    const size_t queries = app.server().calls("queryMyTask").size();
    app.tap(tasks.ageUI());
    app.screenshot("task-age-months");
    // For a baby of 1岁2月 the panel has a single MonthOrAge, and it stands on the 2 months beyond
    // the full year.
    EXPECT_TRUE(app.findAll<list::MonthOrAge>().size() == 1);
    EXPECT_EQ(app.find<list::MonthOrAge>().getValue(), "2月");
    app.tap("确认");
    EXPECT_EQ(app.server().calls("queryMyTask").size(), queries) << "the same filter is not sent again";
    EXPECT_TRUE(app.findAll<list::AgeSelect>().empty());

    app.tap(tasks.ageUI());
    EXPECT_TRUE(app.back());
    EXPECT_TRUE(app.findAll<list::AgeSelect>().empty());
    EXPECT_TRUE(app.shows("亲子游戏")) << "the device's back key takes the panel alone";

    app.tap(tasks.ageUI());
    app.tap("5岁");
    app.tap("3月");
    app.tap("确认");
    EXPECT_EQ(tasks.ageLabel(), "5岁3月");
    // 5岁3月 is sent as 5 * 12 + 3 = 63 months.
    EXPECT_EQ(app.server().lastCall("queryMyTask").args[5], 63);
    app.tap(tasks.ageUI());
    app.tap(*static_cast<PageTop*>(page.pageTopUI())->back());
    EXPECT_FALSE(app.shows("亲子游戏")) << "the page's back button takes the panel and the page";
}

TEST_F(TaskJourney, TasksComeSortedByAgeAndSequence) {
    startLoggedIn();
    const auto named = [](const char* name, int age, int sequence) {
        return Record{{"taskName", name}, {"age", age}, {"sequence", sequence}, {"executeNum", 0}};
    };
    // The reply comes in the reverse of the expected order. Age decides first, which puts 丙 with
    // 12 last; 甲 and 乙 share age 6, so their sequences 1 and 2 decide.
    app.server().once(
        "queryMyTask",
        test::Fault::data(platform::List(Array{named("丙", 12, 3), named("乙", 6, 2), named("甲", 6, 1)})));
    app.tapPicture("images/home/add.png");
    list::TaskList& page = app.find<list::TaskList>();
    QStringList names;
    for (const TaskItem* card : page.mytask()->childrenOf<TaskItem>())
        names.append(card->data()["taskName"].toString());
    EXPECT_EQ(names, QStringList({"甲", "乙", "丙"}));
    const test::Request sent = app.server().lastCall("queryMyTask");
    EXPECT_EQ(sent.args[0], demo::userId);
    EXPECT_EQ(sent.args[1], demo::babyId);
    // The baby's age in months: 1岁2月 is 12 + 2.
    EXPECT_EQ(sent.args[2], 14);
}

TEST_F(TaskJourney, APullUpAddsTheNextPageWithoutRepeats) {
    list::TaskList& page = openTaskList();
    list::MyTask& tasks = *page.mytask();
    EXPECT_EQ(tasks.childrenOf<TaskItem>().size(), 10u);
    // At ten a page, 24 tasks need two pulls: 10, 20, 24. The third asks beyond the end and must
    // not bring a card back.
    app.pullUp(&tasks);
    app.pullUp(&tasks);
    app.pullUp(&tasks);
    QStringList names;
    for (const TaskItem* card : tasks.childrenOf<TaskItem>())
        names.append(card->data()["taskName"].toString());
    EXPECT_EQ(names.size(), 24);
    // removeDuplicates returns how many entries it took out, so 0 means that all names differ.
    EXPECT_EQ(names.removeDuplicates(), 0);
}

TEST_F(TaskJourney, APullUpOnTheFailureViewReplacesIt) {
    startLoggedIn();
    // The server goes down before the page is created, so the page's very first query fails. The
    // failure is shown inside the page, without an alert.
    app.server().setDown(true);
    list::TaskList& page = open(create<list::TaskList>());
    list::MyTask& tasks = *page.mytask();
    EXPECT_EQ(app.alertText(), "");
    EXPECT_FALSE(app.findAll<Failure>().empty());
    app.server().setDown(false);
    app.pullUp(&tasks);
    EXPECT_TRUE(app.findAll<Failure>().empty());
    EXPECT_EQ(app.server().lastCall("queryMyTask").args[5], 1);
    EXPECT_FALSE(tasks.childrenOf<TaskItem>().empty());
}

TEST_F(TaskJourney, FromHomeAFirstExecutionAddsACardAndAnEarlyEndGreysTheButton) {
    GrowTask& home = openHome();
    EXPECT_EQ(home.childrenOf<TaskItem>().size(), 2u);
    EXPECT_EQ(app.server().lastCall("getBabyDoTasks").args[1], "") << "the first page";
    EXPECT_EQ(app.server().lastCall("getBabyDoTasks").args[2], 10);
    app.screenshot("task-home");
    app.tap("查看更多任务");
    app.tap("积木叠高高");
    recordPrivately("马上去玩吧", "能自己叠起三块以上");
    app.tap("完成本次");
    // Public records send 1 here; the ticked box turned it to 0.
    EXPECT_TRUE(app.server().lastCall("exeTask").args[14] == 0);
    EXPECT_TRUE(app.back()) << "the back key acts as the tap";
    EXPECT_TRUE(app.shows("亲子游戏"));
    EXPECT_TRUE(app.shows("已参与"));
    app.back();
    // The task was not on the home block before. Its first execution adds a card in front of the
    // two that were there.
    ASSERT_EQ(home.childrenOf<TaskItem>().size(), 3u);
    TaskItem& card = *home.childrenOf<TaskItem>().front();
    EXPECT_EQ(card.data()["taskName"], "积木叠高高");
    EXPECT_TRUE(app.shows("完成1/3次"));
    // One of three executions: 1 / 3 cut to whole percent.
    EXPECT_TRUE(app.shows("33%"));
    EXPECT_FALSE(card.data().has("parent"));

    app.tap("积木叠高高");
    app.screenshot("task-status");
    // A task already begun opens on its status page, where the button that starts a record has
    // another caption.
    recordPrivately("玩完请记录", "能自己叠起两块");
    app.tap("提前结束任务");
    app.screenshot("task-early-end-question");
    // The second argument names the button that answers the question. Only after this confirmation
    // is the execution sent, with index 17 set to 1.
    app.dismissAlert("提前结束任务可获得一半的任务成长值,您的孩子已经学会了吗？", "提前结束");
    EXPECT_TRUE(app.shows("当前已完成2次，任务已提前完成"));
    EXPECT_EQ(app.server().lastCall("exeTask").args[17], 1);
    app.tapAt({360, 200});
    // One child means that the list, the task page and the steps are all gone and only the root
    // page is left.
    EXPECT_EQ(Application::current()->numChildren(), 1) << "back on the home tab";
    // Ending early does not fill up the count: two executions were recorded and two are shown.
    EXPECT_TRUE(app.shows("完成2/3次"));
    app.tap("积木叠高高");
    EXPECT_TRUE(app.shows("提前完成"));
    app.tap("提前完成");
    EXPECT_TRUE(app.shows("任务状态")) << "the grey button takes no taps";
    app.screenshot("task-status-ended");
    // For an ended task the guidance offers neither the button to play nor the tab of other
    // families' results.
    app.tap("任务指导");
    EXPECT_FALSE(app.shows("马上去玩吧"));
    EXPECT_FALSE(app.shows("完成情况"));
    EXPECT_TRUE(app.showsPart("成长值+10"));
    app.screenshot("task-guidance-only");
    app.tapPicture("images/task/back.png");
    EXPECT_TRUE(app.shows("任务状态"));
}

TEST_F(TaskJourney, TheFeedOpensARecordThatIsPraisedOnceAndCommented) {
    GrowTask& home = openHome();
    TaskItem& bubbles = *home.childrenOf<TaskItem>().front();
    // Remembered now because the comment is written several pages further on, and the home card
    // must count it in the end without being opened again.
    const int commentsBefore = bubbles.data()["totalCommentNum"].toInt();
    app.tap("追泡泡");
    app.tap("13人参与任务");
    app.screenshot("task-feed");
    EXPECT_TRUE(app.shows("第1次"));
    auto& feed = app.find<line::TaskTrends>();
    ASSERT_FALSE(feed.cards().empty());
    EXPECT_EQ(feed.cards().front()->data()["baby_id"], demo::babyId) << "own records first";
    const int praises = feed.cards().front()->data()["praiseNum"].toInt();

    app.tap(app.textsIn(*feed.cards().front()).first());
    app.screenshot("task-record-detail");
    EXPECT_TRUE(app.showsPart("第❶次："));
    auto& view = app.find<record::RecordItem2>();
    // Beyond its text a button is 30 + 2 * 10 = 50 design units wide, scaled to the phone: the
    // picture and 10 of padding on either side.
    for (const Icon* button : {view.praiseButton(), view.commentButton()}) {
        EXPECT_DOUBLE_EQ(button->width(), button->textWidth() + scaled(30 + 2 * 10))
            << "text, picture, padding";
    }
    app.tap(*view.praiseButton());
    // The second tap must change nothing: one call is sent and the number rises by one, not two.
    app.tap(*view.praiseButton());
    EXPECT_EQ(app.server().calls("praise").size(), 1u);
    EXPECT_EQ(view.data()["praiseNum"], praises + 1);

    app.tap(*view.commentButton());
    app.typeInto(app.find<comment::ReplyBar>().input(), "泡泡追得真开心");
    app.screenshot("task-record-reply");
    app.tap("发送");
    EXPECT_TRUE(app.shows("泡泡追得真开心"));
    app.back();
    EXPECT_TRUE(app.shows("1人评"));
    // The praise given on the record page has to show on the feed's card as well.
    EXPECT_TRUE(app.shows(QString::number(praises + 1)));
    app.back();
    auto& status = app.find<record::TaskDoMiddle>();
    ASSERT_NE(status.comments(), nullptr);
    EXPECT_EQ(status.comments()->comments()[status.comments()->comments().size() - 1]["content"],
              "泡泡追得真开心");
    EXPECT_TRUE(app.shows("泡泡追得真开心"));
    app.screenshot("task-status-commented");
    // The home card has followed the comment made on the record page, two pages above the status
    // page.
    EXPECT_EQ(bubbles.data()["totalCommentNum"], commentsBefore + 1);
}

// Asks the server directly, past the app, so that a case can open a task page with no list beneath
// it. The empty strings and the -1 bounds leave category and age range open, and 14 is the baby's
// age in months. The reply must hold at least one task.
Value firstTask(test::TestServer& server) {
    return server.call(TaskService::kClassPath, "queryMyTask",
                       {demo::userId, demo::babyId, 14, "", "", -1, -1, 0, true})[0];
}

// A feed record with neither praise, comments nor files. The id is also part of the baby's name,
// which keeps the records apart on the screen, and babyId decides whether a record counts as the
// family's own.
Record diary(int id, int babyId, const QString& dateline) {
    return {{"id", id},
            {"baby_id", babyId},
            {"bname", "宝贝" + QString::number(id)},
            {"sid", 1},
            {"dateline", dateline},
            {"birthday", "2025-01-05 00:00:00"},
            {"content", "玩了一会儿"},
            {"files", ""},
            {"praiseNum", 0},
            {"commentNum", 0}};
}

TEST_F(TaskJourney, OfTwoCaregiversOfOneNameTheTappedOneIsSent) {
    // The dictionaries arrive with the login reply, so it has to be rewritten before
    // startLoggedIn().
    app.server().once(
        "login", test::Fault::rewrite([](const Value& reply) {
            reply["data"]["dic"]["data"].set("陪伴人", Record{{"1", "妈妈"}, {"2", "妈妈"}, {"3", "爸爸"}});
        }));
    startLoggedIn();
    open(create<details::TaskDetail>(firstTask(app.server())));
    app.tap("马上去玩吧");
    app.tap(app.find<CheckBox>());
    app.tap("去挖掘宝贝个性");
    app.tap("陪伴人");
    // The second of the two equal names, which has key 2. Looking the key up again by name could
    // not tell them apart and might send 1.
    app.tap("妈妈", 1);
    for (const auto& [row, cell] : {std::pair{"主动性", "主动"}, {"独立性", "独立"}, {"心理情绪", "开心"}}) {
        app.tap(row);
        app.tap(cell);
    }
    const auto& traits = app.find<execute::CharacterVGroup>();
    const std::tuple<const Label*, const char*, const char*> rows[] = {
        {&traits.partnerLabel(), "陪伴人", "妈妈"},
        {&traits.activeLabel(), "主动性", "主动"},
        {&traits.independenceLabel(), "独立性", "独立"},
        {&traits.moodLabel(), "心理情绪", "开心"}};
    // A label keeps the row's title as its text and holds the chosen cell in data(), so choosing
    // must not overwrite the title.
    for (const auto& [label, name, chosen] : rows) {
        EXPECT_EQ(label->getText(), name);
        EXPECT_EQ(label->data(), chosen) << name;
    }
    app.tap("去选择宝贝表现");
    app.tap("能自己叠起三块以上");
    app.tap("完成本次");
    EXPECT_EQ(app.server().lastCall("exeTask").args[9], 2);
}

TEST_F(TaskJourney, ACellThatItsDictionaryLacksCountsAsNoChoice) {
    // Leaves a single caregiver in the dictionary, while the page still offers pictures for
    // others.
    app.server().once("login", test::Fault::rewrite([](const Value& reply) {
                          reply["data"]["dic"]["data"].set("陪伴人", Record{{"1", "妈妈"}});
                      }));
    startLoggedIn();
    open(create<details::TaskDetail>(firstTask(app.server())));
    app.tap("马上去玩吧");
    app.tap(app.find<CheckBox>());
    app.tap("去挖掘宝贝个性");
    // All traits are chosen validly first. The picture tapped next has no entry in the dictionary
    // and must cancel the earlier partner, or the step would go on with the old one.
    test::chooseTraits(app);
    app.tap("陪伴人");
    app.tapPicture("images/task/partner/6.png");
    app.tap("去选择宝贝表现");
    EXPECT_TRUE(app.dismissAlert("请选择陪伴人！"));
    // The cells are still open after the refusal, so the row's title is not tapped again. This
    // name has key 1, which is what gets sent.
    app.tap("妈妈");
    app.tap("去选择宝贝表现");
    app.tap("能自己叠起三块以上");
    app.tap("完成本次");
    EXPECT_EQ(app.server().lastCall("exeTask").args[9], 1);
}

TEST_F(TaskJourney, WithoutAListTheRewardLeadsBackToWhatOpenedTheTaskPage) {
    startLoggedIn();
    // With no list on the stack, this count is the only mark of where the reward has to lead back
    // to.
    const int pagesBefore = Application::current()->numChildren();
    const Value task = firstTask(app.server());
    open(create<details::TaskDetail>(task));
    recordPrivately("马上去玩吧", "能自己叠起三块以上");
    // A reply that arrives but carries null counts as a failed execution.
    app.server().once("exeTask", test::Fault::data(nullptr));
    app.tap("完成本次");
    EXPECT_TRUE(app.dismissAlert("任务执行失败！"));
    // The page works on the same record as this variable, so its changes can be read here. A
    // failure must not raise the count.
    EXPECT_EQ(task["executeNum"], 0);
    EXPECT_EQ(task["advanced"], 0) << "the keys set before the call stay";
    EXPECT_TRUE(task["diarys"].isList());
    // The replaced reply was used up by the first try. The choices are still on the page, so one
    // more tap sends the call again.
    app.tap("完成本次");
    EXPECT_EQ(task["executeNum"], 1);
    app.tapAt({360, 200});
    EXPECT_EQ(Application::current()->numChildren(), pagesBefore);
    EXPECT_EQ(app.server().calls("exeTask").size(), 2u);
    EXPECT_TRUE(app.server().calls("getTaskDiary").empty()) << "no text and no photo: no memory entry";
}

TEST_F(TaskJourney, TheHomeBlockPullsAgainAfterAFailureAndShowsATaskOnce) {
    GrowTask& home = openHome();
    app.server().once("getBabyDoTasks", test::Fault::dropped());
    // Called directly and not through a tap, so settle() has to let the call finish before the
    // alert is looked for.
    home.refreshTask();
    app.settle();
    EXPECT_TRUE(app.dismissAlert("服务器无响应"));
    // The failure has to end the loading state too; the pull that follows then sends exactly one
    // new call.
    EXPECT_FALSE(home.loading());
    const size_t calls = app.server().calls("getBabyDoTasks").size();
    app.pullDown();
    EXPECT_EQ(app.server().calls("getBabyDoTasks").size(), calls + 1);

    const Value shown = home.childrenOf<TaskItem>().front()->data();
    shown.set("sid", 1);
    GrowTask::updateTask(shown);
    EXPECT_EQ(home.childrenOf<TaskItem>().size(), 2u) << "a task that shows is refreshed, not added";
    GrowTask::refreshCommentNum(0);
    EXPECT_EQ(home.childrenOf<TaskItem>().front()->data()["totalCommentNum"], shown["totalCommentNum"]);
    home.reloadTask();
    app.settle();
    // The first page is asked for with an empty string; a later one names the place to continue
    // from. Nothing more comes, so two cards stay.
    EXPECT_FALSE(app.server().lastCall("getBabyDoTasks").args[1].toString().isEmpty())
        << "after the last card";
    EXPECT_EQ(home.childrenOf<TaskItem>().size(), 2u);
}

TEST_F(TaskJourney, TheStatusShowsTheLastExecutionForAnIndexItLacks) {
    startLoggedIn();
    const Value tasks = app.server().call(TaskService::kClassPath, "getBabyDoTasks", {demo::babyId, "", 10});
    auto& page = create<details::TaskDetail>(tasks[1]);
    // Set before the page opens, since the page chooses its execution while it is built. The task
    // has two executions, so index 7 falls back to the second.
    page.currentIndex = 7;
    open(page);
    EXPECT_TRUE(app.shows("第❷次"));

    // The picture steps towards earlier executions: from the second to the first, where a further
    // tap stays.
    app.tapPicture("images/more2.png");
    EXPECT_TRUE(app.shows("第❶次"));
    app.tapPicture("images/more2.png");
    EXPECT_TRUE(app.shows("第❶次")) << "nothing before the first";
    EXPECT_TRUE(app.showsPart("连续坚持")) << "the counters stay";
    app.tapPicture("images/task/partner/2.png");
    app.screenshot("task-trait-histogram");
    EXPECT_TRUE(app.shows("陪伴行为指数"));
    EXPECT_TRUE(app.shows("1次"));
    EXPECT_TRUE(app.shows("0次"));
    app.tapAt({360, 1250});

    auto& status = app.find<record::TaskDoMiddle>();
    ASSERT_NE(status.partnerStrip()->parent(), nullptr);
    // This reply has a number but no partners. The strip is taken out of the page yet not
    // destroyed, which is why its parent can still be asked for and the next good reply can put it
    // back.
    app.server().once("getPartnerDiarys", test::Fault::data(platform::List(Array{Record{{"joinNum", 2}}})));
    app.pullDown(&status);
    EXPECT_EQ(status.partnerStrip()->parent(), nullptr) << "a reply without partners takes the strip away";
    app.pullDown(&status);
    ASSERT_NE(status.partnerStrip()->parent(), nullptr);
    // It must return to its old place, with exactly one component between it and the card, and not
    // at the end of the page.
    EXPECT_EQ(status.getChildIndex(*status.partnerStrip()), status.getChildIndex(*status.card()) + 2);
    app.back();

    // The task claims one execution but brings no records of any. The page has to open all the
    // same, without a behavior item.
    Record none{{"taskName", "没有记录"}, {"executeNum", 1}, {"state", "进行中"}};
    open(create<details::TaskDetail>(none));
    EXPECT_TRUE(app.findAll<record::BehaviorItem>().empty());
    EXPECT_TRUE(app.shows("任务指导"));
}

TEST_F(TaskJourney, PartnersThatComeLateWaitForTheirTab) {
    startLoggedIn();
    open(create<details::TaskDetail>(firstTask(app.server())));
    // The server holds this reply until release(), so the tab can be changed while the partners
    // are still on their way.
    app.server().once("getPartnerDiarys", test::Fault::held());
    app.tap("完成情况");
    app.find<details::Menu>().itemClickComplete("任务说明");
    app.server().release();
    app.settle();
    auto& middle = app.find<details::TaskDetailMiddle>();
    // The reply came while the other tab was showing, so it must not put the strip there. Going
    // back to the tab shows the results once.
    EXPECT_EQ(middle.partnerStrip()->parent(), nullptr);
    EXPECT_TRUE(app.showsPart("游戏准备"));
    app.tap("完成情况");
    EXPECT_EQ(app.findAll<record::TaskExecuteDetail>().size(), 1u);
    EXPECT_FALSE(app.showsPart("游戏准备"));
    app.screenshot("task-partners");
}

TEST_F(TaskJourney, OfTheTopStripOnlyTheBackPictureGoesBack) {
    startLoggedIn();
    open(create<details::TaskDetail>(firstTask(app.server())));
    const int pages = Application::current()->numChildren();
    // Scrolls the page up by 400 until the tab lies beneath the strip at the top. The assertion
    // below makes sure of it; otherwise the tap would prove nothing about the strip.
    app.drag({360, 900}, {0, -400});
    const QRectF tab = test::screenRect(app.around("完成情况"));
    ASSERT_LT(tab.center().y(), 120) << "the tab lies under the strip";
    app.tapAt(tab.center());
    app.screenshot("task-guidance-scrolled");
    EXPECT_EQ(Application::current()->numChildren(), pages);
    EXPECT_EQ(app.findAll<record::TaskExecuteDetail>().size(), 1u) << "the tab was switched";
    // Inside the strip but to the right of the back picture, so the page stays. The next tap, at
    // 60 across, hits the picture.
    app.tapAt({200, 60});
    EXPECT_EQ(Application::current()->numChildren(), pages);
    app.tapAt({60, 60});
    EXPECT_EQ(Application::current()->numChildren(), pages - 1);
}

TEST_F(TaskJourney, TheFeedPagesOnFromItsOldestRecordAndShowsEachOnce) {
    startLoggedIn();
    Array first;
    // Six records, for days 9 down to 4, with ids equal to their days. The family's own record
    // follows with id 3 and the oldest date, which makes seven cards.
    for (int day = 9; day >= 4; --day)
        first.append(diary(day, 100 + day, QString("2026-03-0%1 10:00:00").arg(day)));
    first.append(diary(3, demo::babyId, "2026-03-01 10:00:00"));
    app.server().once("getBabyDiarysBySid", test::Fault::data(platform::List(first)));
    line::TaskTrends::open(app.find<Page>(), 1, 1, 3);
    app.settle();
    auto& feed = app.find<line::TaskTrends>();
    ASSERT_EQ(feed.cards().size(), 7u);
    EXPECT_EQ(feed.cards().front()->data()["id"], 3) << "own records first";

    // The next page repeats id 4 and adds id 2, so seven cards become eight.
    app.server().once("getBabyDiarysBySid",
                      test::Fault::data(platform::List(Array{diary(4, 104, "2026-03-04 10:00:00"),
                                                             diary(2, 102, "2026-02-28 10:00:00")})));
    app.pullUp(&feed);
    // The page continues from the oldest date shown. That is the own record's, which stands first,
    // so the date cannot simply be taken from the last card.
    EXPECT_EQ(app.server().lastCall("getBabyDiarysBySid").args[2], "2026-03-01 10:00:00");
    EXPECT_EQ(feed.cards().size(), 8u);
    EXPECT_EQ(feed.cards().back()->data()["id"], 2);
}

TEST_F(TaskJourney, ACommentSavedWithoutTheListStillCountsAndShows) {
    startLoggedIn();
    Record shown = diary(5, 105, "2026-03-09 10:00:00");
    // The rest of the record is made up, but the id must belong to a public diary on the server
    // for the comment to be saved.
    shown.set("id", app.server().sql("SELECT id FROM diaries WHERE isPublic LIMIT 1")[0]["id"]);
    // Reading the comments fails once while saving works, so the new comment has to show on a page
    // that never received its list.
    app.server().once("getComments", test::Fault::error("暂时不能读取评论"));
    auto& detail = create<record::RecordDetail>();
    detail.setData(shown);
    open(detail);
    EXPECT_TRUE(app.dismissAlert("服务器消息:暂时不能读取评论"));
    app.tap(*app.find<record::RecordItem2>().commentButton());
    app.typeInto(app.find<comment::ReplyBar>().input(), "我们也玩过");
    app.tap("发送");
    EXPECT_TRUE(app.shows("我们也玩过"));
    // The page changes the record it was given, so the count can be read here: it was 0 in
    // diary().
    EXPECT_EQ(shown["commentNum"], 1);
    EXPECT_TRUE(app.findAll<comment::ReplyBar>().empty());
}

TEST_F(TaskJourney, TheMemoryOpensTheTaskAtItsExecutionAndTheFeedOpensARecordWithItsTask) {
    startLoggedIn();
    app.tap("回忆");
    // The entry belongs to the second execution, so the status page must open on that one.
    app.tap("完成形状找家任务第2次");
    app.tap("任务指导");
    EXPECT_TRUE(app.shows("任务状态"));
    EXPECT_TRUE(app.shows("第❷次"));
    app.back();
    app.back();

    auto& detail = create<record::RecordDetail>();
    // The name is given to the page as a property, because a record made by diary() has no
    // taskName of its own.
    detail.setProperty("taskName", "追泡泡");
    Record shown = diary(5, 105, "2026-03-09 10:00:00");
    shown.set("id", app.server().sql("SELECT id FROM diaries WHERE isPublic LIMIT 1")[0]["id"]);
    detail.setData(shown);
    open(detail);
    EXPECT_TRUE(app.shows("追泡泡")) << "the title line of a record opened with its task";
}

}  // namespace
}  // namespace yumo::task

#include "app/task/details/task_detail.h"
#include "app/task/execute/task_result.h"
#include "app/task/grow_task.h"
#include "app/task/list/task_list.h"
#include "app/task/task_item.h"
#include "app/user/user_service.h"
#include "framework/component/media_button.h"
#include "framework/component/page.h"
#include "framework/system/application.h"
#include "support/app/journey.h"
#include "support/framework/pictures.h"

namespace yumo::task {
namespace {

using user::UserService;
namespace demo = test::demo;

class TaskJourney : public test::Journey {
protected:
    list::TaskList& openTaskList() {
        startLoggedIn();
        return open(create<list::TaskList>());
    }
    void addPhoto() {
        app.host().photoLibrary().willDeliver(test::plainPng(test::kOpaqueGreen));
        app.tap(app.find<MediaButton>());
        app.tap("从手机相册选择");
    }
    void chooseTraits() {
        for (const auto& [row, cell] :
             {std::pair{"陪伴人", "妈妈"}, {"主动性", "主动"}, {"独立性", "独立"}, {"心理情绪", "开心"}}) {
            app.tap(row);
            app.tap(cell);
        }
    }
};

TEST_F(TaskJourney, AFirstExecutionIsRecordedInThreeSteps) {
    openTaskList();
    app.screenshot("task-list");
    app.tap("积木叠高高");
    app.screenshot("task-guidance");
    app.tap("马上去玩吧");
    app.screenshot("task-step1");

    app.tap("去挖掘宝贝个性");
    EXPECT_TRUE(app.dismissAlert("留下点什么吧！"));
    app.typeInto("说点什么吧", "叠了四块才倒");
    app.tap("去挖掘宝贝个性");
    EXPECT_TRUE(app.dismissAlert("有图片才可公开！"));
    addPhoto();
    app.tap("去挖掘宝贝个性");
    app.screenshot("task-step2");

    app.tap("去选择宝贝表现");
    EXPECT_TRUE(app.dismissAlert("请选择陪伴人！"));
    chooseTraits();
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
    const test::Request sent = app.server().lastCall("exeTask");
    EXPECT_EQ(sent.args.size(), 18);
    EXPECT_EQ(sent.args[0], 1);
    EXPECT_EQ(sent.args[7], "叠了四块才倒");
    EXPECT_EQ(sent.args[16], "");

    app.tapAt({360, 200});
    EXPECT_TRUE(app.shows("亲子游戏"));
    EXPECT_TRUE(app.shows("已参与"));
    app.screenshot("task-list-after");
}

}  // namespace
}  // namespace yumo::task

#include "app/user/user_center.h"

#include "app/user/health_tools.h"
#include "app/user/profile.h"
#include "app/user/user_service.h"
#include "framework/component/form_item.h"
#include "framework/component/text_input.h"
#include "framework/system/application.h"
#include "support/app/journey.h"
#include "support/framework/wheels.h"

namespace yumo {
namespace {

using user::UserService;
namespace demo = test::demo;

class UserCentre : public test::Journey {
protected:
    void openProfile() {
        startLoggedIn();
        app.tap("我的");
        app.tap("豆豆的妈妈");
    }
};

TEST_F(UserCentre, TheCentreLeadsToTheParentsPages) {
    startLoggedIn();
    app.tap("我的");
    app.screenshot("user-center");
    EXPECT_TRUE(app.shows("豆豆的妈妈"));
    app.tap("设置");
    app.screenshot("setting");
    for (const char* idle : {"版本更新", "您的建议", "清除缓存", "关于我们"}) app.tap(idle);
    EXPECT_EQ(Application::current()->numChildren(), 2);
    app.back();
    app.tap("身高");
    EXPECT_EQ(Application::current()->numChildren(), 1) << "no health pages yet, so nothing opens";
}

TEST_F(UserCentre, AParentEditsTheProfile) {
    openProfile();
    app.screenshot("profile");
    app.tap("名字");
    app.typeInto(app.find<TextInput>(), "一二三四五六七八九十一二三四五六");
    app.tap("保存");
    app.dismissAlert("名字字数不能超过15！");
    app.typeInto(app.find<TextInput>(), "");
    app.tap("保存");
    app.dismissAlert("请填写名字！");
    app.typeInto(app.find<TextInput>(), "小王");
    app.tap("保存");
    EXPECT_EQ(UserService::currentUser()["name"], "小王");
    EXPECT_TRUE(app.shows("小王"));
    app.back();
    EXPECT_TRUE(app.shows("小王")) << "the centre's header follows";
}

}  // namespace
}  // namespace yumo

/*
 * Drives the signed-in app by taps and typing, then checks the screen, the shared current user of
 * UserService and the calls that reached the test server. The tests start from a demo parent whose
 * header reads 豆豆的妈妈, and tap texts that must be on screen at that moment, so the order of steps
 * matters. A changed name, relation or region therefore also changes the text that a later tap has
 * to look for. Several tests read back a value in more than one place, since a page can show a
 * choice that was never saved.
 */
#include "app/user/user_center.h"

#include "app/user/health_tools.h"
#include "app/user/profile.h"
#include "app/user/user_service.h"
#include "framework/component/form_item.h"
#include "framework/component/images_viewer.h"
#include "framework/component/page.h"
#include "framework/component/text_input.h"
#include "framework/system/application.h"
#include "platform/media/picture_codec.h"
#include "support/app/journey.h"
#include "support/framework/wheels.h"

namespace yumo {
namespace {

using user::UserService;
namespace demo = test::demo;

class UserCentre : public test::Journey {
protected:
    // Leaves the profile on top of the centre, so one app.back() returns to the centre.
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
    // These four rows must open nothing: the two children counted below are the centre and the
    // settings page.
    for (const char* idle : {"版本更新", "您的建议", "清除缓存", "关于我们"}) app.tap(idle);
    EXPECT_EQ(Application::current()->numChildren(), 2);
}

TEST_F(UserCentre, AnOlderCentreThatGoesLeavesTheNewerOneItsHook) {
    startLoggedIn();
    app.tap("我的");
    app.tap("首页");
    // A second centre now exists beside the one under 我的. Closing the older one must not clear
    // what the static refreshUserInfo() uses to reach the newer one.
    open(create<user::UserCenter>());
    Application::getApp("我的")->close();
    app.settle();
    UserService::currentUser().set("name", "小李");
    user::UserCenter::refreshUserInfo();
    app.settle();
    EXPECT_TRUE(app.shows("小李"));
}

TEST_F(UserCentre, AHealthToolOpensItsPageByItsClassPath) {
    // Covers a tool with no class path, one whose class exists and one whose class does not. The
    // records are changed before the centre is opened, and only the middle one, 体重, may add a
    // page.
    const ArrayList tools = user::HealthTools::menus();
    tools.getItemAt(0).remove("classPath");
    tools.getItemAt(1).set("classPath", "kelo.framework.component.Page");
    tools.getItemAt(2).set("classPath", "kelo.yumo.nowhere.Missing");
    startLoggedIn();
    app.tap("我的");
    for (const char* idle : {"身高", "微量元素"}) {
        app.tap(idle);
        EXPECT_EQ(Application::current()->numChildren(), 1) << idle;
    }
    app.tap("体重");
    ASSERT_EQ(Application::current()->numChildren(), 2);
    EXPECT_EQ(Application::current()->getLastChild()->title(), "体重");
}

TEST_F(UserCentre, AParentEditsTheProfile) {
    openProfile();
    app.screenshot("profile");
    app.tap("名字");
    app.screenshot("profile-name");
    const QRectF middle =
        test::screenRect(*dynamic_cast<Page&>(*Application::current()->getLastChild()).pageMiddleUI());
    const TextInput& input = app.find<TextInput>();
    const QRectF box = test::screenRect(input);
    EXPECT_EQ(box, QRectF(0, middle.top(), 720, 100)) << "one full row at the top";
    EXPECT_NEAR(test::screenRect(input.textField()).center().y(), box.center().y(), 1);
    // Sixteen characters, one more than the limit of 15. A refused name must leave the page open,
    // because the next step types into the same field.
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

TEST_F(UserCentre, AddressSexAndRelationAreSavedAsTheyAreChosen) {
    openProfile();
    app.tap("武汉市江汉区");
    // Wheels count from 0, so wheel 2 is the district, the last part of the saved
    // province/city/district path.
    test::turnWheel(app, 2, "武昌区");
    EXPECT_TRUE(app.shows("武汉市武昌区")) << "the row follows the wheels";
    app.screenshot("profile-address");
    test::closePicker(app);
    EXPECT_EQ(app.server().lastCall("saveUserInfoProperty").args[2], "湖北省/武汉市/武昌区");

    // Both region pickers are opened and closed without a turn, so the count stays at the one call
    // from the district change above.
    app.tap("湖北省武汉市");
    test::closePicker(app);
    app.tap("武汉市武昌区");
    test::closePicker(app);
    EXPECT_EQ(app.server().calls("saveUserInfoProperty").size(), 1U) << "an unchanged region is not sent";

    app.tap("女");
    app.tap("男");
    EXPECT_EQ(app.server().lastCall("saveUserInfoProperty").args[2], 0);
    EXPECT_TRUE(app.shows("男"));
    app.tap("妈妈");
    app.tap("爸爸");
    // The relation is kept as its dictionary id, not as the text shown.
    EXPECT_EQ(UserService::currentUser()["defaultrelation_id"], UserService::getDicId("关系", "爸爸"));
    EXPECT_TRUE(app.shows("爸爸"));

    // After a new start the header is built from the saved relation, hence 爸爸 where it read 妈妈
    // before.
    app.start();
    app.tap("我的");
    app.tap("豆豆的爸爸");
    EXPECT_TRUE(app.shows("武汉市武昌区"));
    EXPECT_TRUE(app.shows("男"));
}

TEST_F(UserCentre, ANewPictureShowsInTheProfileAndTheCentre) {
    openProfile();
    // Kept because the page still displays this picture after the portrait is removed below, while
    // the viewer takes its image from the user's data at the tap.
    const QString shown = UserService::currentUserPortrait();
    app.tapPicture(shown);
    EXPECT_EQ(app.findAll<ImagesViewer>().size(), 1U);
    EXPECT_EQ(app.find<ImagesViewer>().images()[0], "qiniu:demo-parent-1") << "the full picture";
    app.back();
    UserService::currentUser().remove("portrait");
    app.tapPicture(shown);
    EXPECT_EQ(app.find<ImagesViewer>().images()[0], UserService::defaultBabyImage)
        << "a user without a picture is shown the default one";
    app.back();

    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(0x84C368);
    app.host().photoLibrary().willDeliver(platform::encodePng(photo));
    app.tap("头像");
    app.tap("从手机相册选择");
    EXPECT_EQ(app.server().lastCall("saveUserInfoProperty").args[1], "portrait");
    EXPECT_TRUE(UserService::currentUser().has("info_id"));
    app.back();
    EXPECT_TRUE(UserService::currentUserPortrait().startsWith("qiniu:"));
    EXPECT_TRUE(app.showsPicture(UserService::currentUserPortrait()));
}

TEST_F(UserCentre, APasswordResetAndALogout) {
    startLoggedIn();
    app.tap("我的");
    app.tap("设置");
    app.tap("重置密码");
    EXPECT_TRUE(app.shows("138****8000"));
    app.tap("发送验证码");
    // The code can be read only after the tap above has made the server send one.
    app.typeInto("验证码", app.server().lastSmsCode());
    app.typeInto("设置密码：", "fresh1");
    app.typeInto("重复输入", "fresh1");
    app.tap("完成");
    app.dismissAlert("密码重置成功!");
    const QByteArray session = app.server().lastCall("resetPassword").cookie;
    EXPECT_TRUE(session.startsWith("yumodo_session=")) << "the login's session";
    app.tap("退出");
    EXPECT_TRUE(app.shows("手机号")) << "no phone number is filled in";
    // Without arguments this uses the password from before the reset, so it must be refused.
    logIn();
    app.dismissAlert("用户名或密码错误!");
    EXPECT_EQ(app.server().lastCall("login").cookie, "") << "the logout ended the session";
    logIn(demo::phone, "fresh1");
    EXPECT_TRUE(app.shows("首页"));
    // The latest call after the new login must carry a session cookie that differs from the one
    // used for the reset.
    const QByteArray next = app.server().calls().back().cookie;
    EXPECT_TRUE(next.startsWith("yumodo_session=") && next != session);
}

}  // namespace
}  // namespace yumo

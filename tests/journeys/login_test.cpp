/*
 * Covers signing in, the automatic login at a restart, logging out, update offers and the tab bar
 * behind the login. A second app.start() within a test acts as a restart that finds what the first
 * run stored. UserService holds the user, the baby and the cached login between screens, so many
 * checks read it beside the screen. Server faults are set before the start or tap that sends the
 * login request.
 */
#include "app/user/login.h"

#include <QDirIterator>
#include <QFile>

#include "app/diary/diary_service.h"
#include "app/index/add_pop_ui.h"
#include "app/index/index.h"
#include "app/index/menu.h"
#include "app/palette.h"
#include "app/user/user_service.h"
#include "app/user/util/password_util.h"
#include "framework/component/icon.h"
#include "framework/component/image.h"
#include "framework/component/text_input.h"
#include "framework/io/amf3/amf3.h"
#include "framework/system/application.h"
#include "framework/system/applications.h"
#include "main_entry.h"
#include "support/app/journey.h"
#include "support/framework/screen_text.h"

namespace yumo {
namespace {

using test::Fault;
using user::UserService;
namespace demo = test::demo;

using LoginJourney = test::Journey;

// Searches every file below the folder as raw bytes, so a secret inside a binary store is found
// too. It stops at the first hit and passes over a file that does not open.
bool anyFileHolds(const QString& folder, const QByteArray& secret) {
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        if (file.open(QFile::ReadOnly) && file.readAll().contains(secret)) return true;
    }
    return false;
}

TEST_F(LoginJourney, MissingOrWrongInputKeepsTheLoginScreen) {
    app.start();
    app.screenshot("login");
    app.tap("登陆");
    app.dismissAlert("请输入手机号！");
    app.typeInto("手机号", demo::phone);
    app.tap("登陆");
    app.dismissAlert("请输入登陆密码!");

    app.typeInto("登陆密码", "wrong");
    app.tap("登陆");
    app.screenshot("login-refused");
    app.dismissAlert("用户名或密码错误!");
    EXPECT_TRUE(app.shows(demo::phone));
    EXPECT_FALSE(app.shows("wrong"));
    EXPECT_TRUE(app.server().lastCall("login").args[2].isRecord()) << "no stored version is an empty record";
}

// What is typed while a message box shows goes nowhere, not into the password behind it; the field takes
// the keys again once the box is gone.
TEST_F(LoginJourney, KeysTypedBehindAMessageBoxReachNoField) {
    app.start();
    const QString password = demo::password;
    // Only the first three characters go in now; the rest follow once the box is closed. Had the
    // keys between reached the field, zz and one backspace would leave a stray z in the middle and
    // the login would be refused.
    app.typeInto(app.find<kelo::TextInput>(1), password.left(3));
    app.tap("登陆");
    EXPECT_EQ(app.alertText(), "请输入手机号！");
    app.type("zz");
    app.pressKey(platform::key::backspace);
    app.dismissAlert("请输入手机号！");
    app.type(password.mid(3));
    app.typeInto(app.find<kelo::TextInput>(0), demo::phone);
    app.tap("登陆");
    EXPECT_TRUE(app.alertText().isEmpty()) << app.alertText().toStdString();
    EXPECT_EQ(app.server().lastCall("login").args[0], demo::phone);
    EXPECT_TRUE(app.shows("Yumodo"));
}

TEST_F(LoginJourney, ALoginLastsThroughARestartUntilLogout) {
    startLoggedIn();
    EXPECT_TRUE(app.shows("Yumodo"));
    EXPECT_EQ(app.around<Icon>("首页").fontColor(), palette::accent);
    // A tab gets its application when it is first visited, so there is one after a login and four
    // once all tabs have been opened.
    EXPECT_EQ(Applications::current().numChildren(), 1);
    EXPECT_FALSE(anyFileHolds(app.host().files().dataFolder(), demo::password));

    app.start();
    // The automatic login sends false here.
    EXPECT_EQ(app.server().lastCall("login").args[3], false);
    EXPECT_EQ(UserService::currentUserName(), "豆豆的妈妈");
    EXPECT_GT(UserService::currentLvs().size(), 6) << "the stored level table";

    Main::exit();
    app.settle();
    EXPECT_TRUE(app.shows("手机号"));
    // While logged in, only the plain password had to be absent from the files. After the logout
    // its hash must be gone as well.
    EXPECT_FALSE(
        anyFileHolds(app.host().files().dataFolder(), user::PasswordUtil::hash(demo::password).toUtf8()));
}

TEST_F(LoginJourney, AnAutomaticLoginTakesNeitherDictionariesNorCredentials) {
    startLoggedIn();
    const int mother = UserService::getDicId("关系", "妈妈");
    // The reply offers a higher dictionary version whose 关系 table is empty, and another user name.
    // If either were taken over, the id of 妈妈 would find no text or the cached name would change.
    app.server().once(
        "login", Fault::rewrite([](const Value& reply) {
            reply["data"].set("dic", Record{{"version", 99}, {"data", Record{{"关系", Record{}}}}});
            reply["data"].set("username", "13900000000");
        }));
    app.start();
    EXPECT_EQ(UserService::getDicValue("关系", mother), "妈妈");
    EXPECT_EQ(UserService::getCache()["username"], demo::phone);

    UserService::addCache(Record{{"username", demo::phone}});
    const std::size_t logins = app.server().calls("login").size();
    app.start();
    EXPECT_EQ(app.server().calls("login").size(), logins) << "a name without a password is not tried";
    EXPECT_TRUE(app.shows("手机号"));
}

TEST_F(LoginJourney, WithoutTheServerTheStoredPhoneIsFilledInOnce) {
    startLoggedIn();
    app.server().setDown(true);
    app.start();
    EXPECT_EQ(app.alertText(), "");

    // The field already holds the stored phone number, which is typed over. The resize makes the
    // screen lay itself out again, and that must not put the stored number back.
    app.typeInto(demo::phone, demo::otherPhone);
    app.resize({720, 1100});
    EXPECT_TRUE(app.shows(demo::otherPhone));
}

TEST_F(LoginJourney, AnAutomaticLoginThatOpensNoScreenLeadsToTheLoginScreen) {
    startLoggedIn();
    // Takes the name of the fault for the failure message. After each fault there must be a single
    // application, showing the login button and the stored phone number.
    const auto expectLoginWithThePhone = [&](const char* fault) {
        EXPECT_EQ(Applications::current().numChildren(), 1) << fault;
        EXPECT_TRUE(app.shows(demo::phone) && app.shows("登陆")) << fault;
    };

    app.server().once("login", Fault::emptyBody());
    app.start();
    expectLoginWithThePhone("empty reply");

    app.server().once("login", Fault::error("维护中"));
    app.start();
    app.screenshot("login-after-a-refused-start");
    app.dismissAlert("服务器消息:维护中");
    expectLoginWithThePhone("error reply");

    app.server().once("login", Fault::held());
    app.start();
    // The held reply outlasts the time-out, so the app has to give up waiting on its own.
    app.wait(kelo::AMF3::kTimeoutMs);
    EXPECT_FALSE(app.isBusy());
    expectLoginWithThePhone("no reply");
    // The late answer arrives after the login screen has come up and must not open the tabs any
    // more.
    app.server().release();
    app.settle();
    expectLoginWithThePhone("a reply after the time-out");

    // An iPhone is offered no update, so this case needs an Android device.
    app.pretendToBe("Android 13");
    app.server().announceVersion("1.0.10", true);
    app.start();
    app.dismissAlert("有新的版本1.0.10，是否要更新？", "放弃");
    expectLoginWithThePhone("declined update");
}

TEST_F(LoginJourney, ATypedLoginLeavesNothingOfTheFormerAccount) {
    startLoggedIn();
    app.tap("我的");
    // Fetches the activities once, so that there is a list of the former account to lose.
    diary::DiaryService::getActiveList([](const Value&) {});
    app.settle();
    Application::open(create<user::Login>());
    // With no babies in the reply, nothing overwrites the former baby; it has to be cleared
    // explicitly.
    app.server().once("login", Fault::rewrite([](const Value& reply) { reply["data"].remove("babys"); }));
    logIn(demo::otherPhone);

    EXPECT_EQ(Application::getApp("我的"), nullptr);
    EXPECT_TRUE(UserService::currentBaby().isNull());
    diary::DiaryService::getActiveList([](const Value&) {});
    app.settle();
    // The first fetch was one call. A list kept from the former account would answer the second
    // fetch and leave the count at 1.
    EXPECT_EQ(app.server().calls("getActiveList").size(), 2U) << "the activities of the former account went";
}

TEST_F(LoginJourney, ANewerVersionIsOfferedAndMayBeCompulsory) {
    app.server().announceVersion("1.0.10", true);
    app.start();
    logIn();
    app.screenshot("login-update");
    app.dismissAlert("有新的版本1.0.10，是否要更新？", "放弃");
    // Turning down a compulsory update ends the login, so no user is set. The optional one below
    // may be declined and the login goes on.
    EXPECT_TRUE(UserService::currentUser().isNull());

    app.server().announceVersion("1.0.5");
    app.tap("登陆");
    app.tap("更新");
    EXPECT_EQ(app.host().browser().opened, QStringList{"http://" + app.server().address() + "/Yumoing.apk"});
    app.tap("登陆");
    app.tap("放弃");
    EXPECT_TRUE(app.shows("首页"));

    app.pretendToBe("iPhone OS 16");
    app.start();
    // The newer version is still announced, yet the iPhone shows no offer and the automatic login
    // passes.
    EXPECT_EQ(app.alertText(), "");
    EXPECT_TRUE(app.shows("首页"));
}

TEST_F(LoginJourney, TheWriteButtonTakesATapAboveTheBar) {
    startLoggedIn();
    app.tap("我的");
    const QRectF bar = test::screenRect(app.find<index::Menu>());
    // The point lies one Theme::dpi above the bar's upper edge, where the button sticks out of the
    // bar.
    app.tapAt({bar.center().x(), bar.top() - Theme::dpi});
    EXPECT_EQ(Application::current()->name(), "我的");
    // The tab's own body is the first child; the writing page is laid on top of it as the second.
    ASSERT_EQ(Application::current()->numChildren(), 2);
    EXPECT_EQ(Application::current()->getLastChild()->classInfo().path(), "kelo.yumo.diary.WriteDiary");
}

/// The feed's pictures take back the pixels that the home tab's bar shows. The memories' bar, which shares
/// them, has them made again, and the timeline's own pictures take none of them before the bar is first
/// drawn.
TEST_F(LoginJourney, ATabBarShowsEveryPictureAfterTheFeedFilledThePixels) {
    startLoggedIn();
    app.tap("动态");
    app.tap("回忆");
    const QImage screen = app.frame();
    for (const char* tab : {"首页", "动态", "回忆", "我的"}) {
        const auto& icon = app.around<Icon>(tab);
        // Clipped to the screen, because pixels outside the image cannot be read.
        const QRect drawn = test::screenRect(*icon.image()->content()).toRect() & screen.rect();
        bool inked = false;
        // One pixel that is not white is enough. The mask drops the alpha byte, and an icon whose
        // picture was lost would leave the area white throughout.
        for (int y = drawn.top(); y <= drawn.bottom() && !inked; ++y) {
            for (int x = drawn.left(); x <= drawn.right() && !inked; ++x)
                inked = (screen.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        }
        EXPECT_TRUE(inked) << tab;
    }
}

TEST_F(LoginJourney, EachTabKeepsAStackOfItsOwn) {
    startLoggedIn();
    for (const char* tab : {"动态", "回忆", "我的", "首页", "动态"}) {
        app.tap(tab);
        EXPECT_EQ(Application::current()->name(), tab);
    }
    // 动态 was visited twice but counts once: a tab that is visited again keeps its application.
    EXPECT_EQ(Applications::current().numChildren(), 4);

    app.find<index::Index>().forAdd();
    app.settle();
    app.screenshot("index-quick-actions");
    app.tap("首页");
    // The quick actions are opened twice and left in two ways, by a tab and by a tap on the page.
    // Neither may leave a panel behind.
    app.find<index::Index>().forAdd();
    app.tapAt({360, 400});
    EXPECT_TRUE(app.findAll<index::AddPopUI>().empty());
}

}  // namespace
}  // namespace yumo

/*
 * Drives the app through its pages against a test server to check registering a parent, the limits
 * on sending a code, the fetching of the relations and the reset of a forgotten password. Each
 * case starts the app itself and finds fields and buttons by the text they show, so a step works
 * only on the page the step before it led to. Results are read from the screen, from the calls the
 * server recorded and from what UserService holds.
 */
#include "app/user/pass_word_set.h"
#include "app/user/user_service.h"
#include "framework/component/form_item.h"
#include "framework/component/images_viewer.h"
#include "platform/media/picture_codec.h"
#include "support/app/journey.h"
#include "support/framework/wheels.h"

namespace yumo {
namespace {

using user::UserService;
namespace demo = test::demo;

constexpr const char* kNewPhone = "13712345678";
constexpr const char* kAgreement = "我已经阅读并同意《Yumodo用户服务协议》";

class Registration : public test::Journey {
protected:
    void sendCodeTo(const QString& phone) {
        app.typeInto("手机号", phone);
        app.tap("发送验证码");
    }

    void enterPassword(const QString& password, const QString& repeated) {
        app.typeInto("设置密码：", password);
        app.typeInto("重复输入", repeated);
        app.tap("完成");
    }

    // Reads the button without tapping it. It is enabled only with both the agreement ticked and a
    // sent code still running; either one alone leaves it grey.
    bool canGoOn() { return app.around("下一步").enabled(); }
};

TEST_F(Registration, ANewParentRegistersAndLogsIn) {
    app.start();
    app.tap("注册账号");
    sendCodeTo(kNewPhone);
    app.wait(1000);
    EXPECT_FALSE(canGoOn());
    // After 1000 ms the 60 seconds stand at 59. A tap on the counting button must not send again,
    // hence the single call.
    app.tap("发送验证码(59)");
    EXPECT_EQ(app.server().calls("sendCode").size(), 1U);
    app.tap(kAgreement);
    app.typeInto("验证码", "x");
    app.screenshot("register-phone");
    app.tap("下一步");
    app.dismissAlert("验证码错误！");
    app.typeInto("验证码", app.server().lastSmsCode());
    app.tap("下一步");

    app.tap("完成");
    app.dismissAlert("小名不允许为空！");
    // Eleven characters, one over the limit. The complaint comes only once the sex is chosen,
    // because the checks run in the order empty name, sex, length.
    app.typeInto("小名", "一二三四五六七八九十多");
    app.tap("完成");
    app.dismissAlert("请选择性别！");
    app.tap("男孩♂");
    app.tap("完成");
    app.dismissAlert("请填写10位字数以内的宝贝小名！");
    app.typeInto("小名", "豆豆");

    app.tap("生日：");
    test::turnWheels(app, {"2024年", "01月", "31日"});
    // Wheels count from 0, so 1 is the month. The 31st does not exist in February, and 2024 is a
    // leap year, so the day must fall back to 29.
    test::turnWheel(app, 1, "02月");
    app.screenshot("register-birthday");
    test::closePicker(app);
    app.tap("妈妈");
    app.screenshot("register-relation");
    app.tap("爸爸");

    app.tapPicture(UserService::defaultBabyImage);
    EXPECT_EQ(app.findAll<ImagesViewer>().size(), 1U);
    app.tapAt({360, 640});
    QImage photo(300, 400, QImage::Format_RGB32);
    photo.fill(0xFFB74D);
    app.host().photoLibrary().willDeliver(platform::encodePng(photo));
    app.tapAt(test::screenRect(*app.findAll<FormItem>().back()).center() + QPointF(200, 0));
    app.tap("从手机相册选择");
    app.screenshot("register-baby");
    app.tap("完成");

    enterPassword("secret", "secre");
    app.dismissAlert("两次输入密码不一致！");
    app.screenshot("register-password");
    enterPassword("secret", "secret");
    app.dismissAlert("注册成功!");
    EXPECT_EQ(app.host().clock().timerCount(), 0) << "the countdown went with its page";

    logIn(kNewPhone, "secret");
    EXPECT_TRUE(app.shows("豆豆，至今已完成任务"));
    EXPECT_TRUE(app.shows("0项"));
    const Value baby = UserService::currentBaby();
    // The relation tapped last wins: mother was chosen first, then father.
    EXPECT_EQ(UserService::currentUserName(), "豆豆的爸爸");
    EXPECT_EQ(baby["birthday"].toDate().date(), QDate(2024, 2, 29));
    EXPECT_EQ(baby["sex"], 0);
    EXPECT_TRUE(UserService::currentBabyPortrait().startsWith("qiniu:"));
}

TEST_F(Registration, ACodeIsSentToAValidNumberAndLastsAMinute) {
    app.start();
    app.tap("注册账号");
    app.tap(kAgreement);
    app.tap("发送验证码");
    app.dismissAlert("请输入手机号！");
    sendCodeTo("1371234567");
    app.dismissAlert("请输入至少11位数的手机号！");
    // A refused number must not start the countdown, so the button stays grey although the
    // agreement is ticked.
    sendCodeTo(demo::phone);
    EXPECT_NE(app.alertText(), "") << "that number is registered";
    app.tap("确定");
    EXPECT_FALSE(canGoOn());

    sendCodeTo(kNewPhone);
    EXPECT_TRUE(canGoOn());
    app.wait(60'000);
    EXPECT_FALSE(canGoOn());
    EXPECT_TRUE(app.shows("发送验证码"));
}

TEST_F(Registration, TheRelationsAreFetchedEvenAfterAFailedLogin) {
    app.start();
    // A successful login reply brings the dictionaries with it. This one fails, so the
    // registration page has to fetch the relations itself, and only on its first opening.
    logIn(demo::phone, "wrong");
    app.tap("确定");
    app.tap("注册账号");
    EXPECT_NE(UserService::getDicId("关系", "妈妈"), 0);

    app.back();
    app.tap("注册账号");
    EXPECT_EQ(app.server().calls("getDic").size(), 1U);
}

TEST_F(Registration, AForgottenPasswordIsResetWithACode) {
    app.start();
    app.tap("忘记密码?");
    EXPECT_TRUE(app.around("完成").enabled()) << "the server judges a code that was never sent";
    sendCodeTo(demo::phone);
    app.wait(60'000);
    EXPECT_FALSE(app.around("完成").enabled()) << "until the next code";
    app.tap("发送验证码");
    EXPECT_TRUE(app.around("完成").enabled());
    app.typeInto("验证码", app.server().lastSmsCode());
    app.screenshot("password-reset");
    enterPassword("fresh", "fresh");
    app.dismissAlert("密码重置成功!");

    // Without arguments the demo account's old password is used, which the reset must have made
    // invalid.
    logIn();
    app.dismissAlert("用户名或密码错误!");
    logIn(demo::phone, "fresh");

    open(create<user::PassWordSet>());
    EXPECT_TRUE(app.shows("138****8000"));
    app.tap("发送验证码");
    // The page shows the number masked, but the call has to carry it in full.
    EXPECT_EQ(app.server().lastCall("sendCode").args[0], demo::phone);
}

}  // namespace
}  // namespace yumo

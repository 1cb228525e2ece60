/*
 * Checks that nothing logged through Qt during logins, a registration and two portrait uploads
 * contains a password, a hash, the salt, the upload token or the code sent by SMS. LogCapture
 * collects the lines while the flows run, and holds() then searches them for each secret. The
 * capture has to begin before the app starts, while the secrets are gathered after the flows,
 * since the SMS code and the new account's verifier do not exist earlier.
 */
#include <QImage>
#include <QMutex>
#include <QRegularExpression>

#include "app/user/user_service.h"
#include "app/user/util/password_util.h"
#include "platform/media/picture_codec.h"
#include "support/app/journey.h"

namespace yumo {
namespace {

using test::Fault;
using user::PasswordUtil;
using user::UserService;
namespace demo = test::demo;

constexpr const char* kWrongPassword = "Wr0ngGuess77";
constexpr const char* kNewPhone = "13712345678";
constexpr const char* kNewPassword = "N3wSecret9";

/// Every line logged through Qt while it lives, from any thread, the stand-in's included.
class LogCapture {
public:
    // Qt takes a plain function as its handler, so keep() reaches the object through active().
    // That one pointer allows a single capture at a time.
    LogCapture() : previous_(qInstallMessageHandler(&LogCapture::keep)) { active() = this; }
    ~LogCapture() {
        // The old handler returns before the pointer is cleared, so later lines go to it and not
        // to keep(), which drops them when there is no capture.
        qInstallMessageHandler(previous_);
        active() = nullptr;
    }
    // The destructor of a copy would take the handler off while the first object is still
    // collecting.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QString text() const {
        const QMutexLocker lock(&mutex_);
        return lines_.join('\n');
    }

private:
    static LogCapture*& active() {
        static LogCapture* capture = nullptr;
        return capture;
    }

    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& line) {
        LogCapture* capture = active();
        if (!capture) return;
        {
            // The lock covers the append alone, so other threads and text() do not wait for the
            // previous handler's output.
            const QMutexLocker lock(&capture->mutex_);
            capture->lines_.append(line);
        }
        if (capture->previous_) capture->previous_(type, context, line);
    }

    QtMessageHandler previous_;
    mutable QMutex mutex_;
    QStringList lines_;
};

/// Whether the secret stands in the text as a word of its own, so that a code of digits is not found inside
/// some longer number.
bool holds(const QString& text, const QString& secret) {
    // Escaping keeps characters such as the $ in a verifier literal. An underscore counts as a
    // border: 1234 is found in "x_1234" but not in "x1234".
    const QRegularExpression word("(?<![0-9A-Za-z])" + QRegularExpression::escape(secret) +
                                  "(?![0-9A-Za-z])");
    return text.contains(word);
}

class Secrets : public test::Journey {
protected:
    void registerNewParent() {
        app.tap("注册账号");
        app.typeInto("手机号", kNewPhone);
        app.tap("发送验证码");
        // Kept in a field because the test body searches the log for it after this method has
        // returned.
        smsCode = app.server().lastSmsCode();
        app.tap("我已经阅读并同意《Yumodo用户服务协议》");
        app.typeInto("验证码", smsCode);
        app.tap("下一步");
        app.typeInto("小名", "豆豆");
        app.tap("男孩♂");
        app.tap("完成");
        app.typeInto("设置密码：", kNewPassword);
        app.typeInto("重复输入", kNewPassword);
        app.tap("完成");
        app.dismissAlert("注册成功!");
    }

    void uploadPortrait() {
        QImage photo(200, 200, QImage::Format_RGB32);
        photo.fill(0x84C368);
        app.tap("我的");
        app.tap(UserService::currentUserName());
        // The first round fails with status 500 and the second succeeds, so both paths get to log;
        // the server counts both as uploads.
        for (const bool fails : {true, false}) {
            if (fails) app.server().once(test::TestServer::kUpload, Fault::status(500));
            app.host().photoLibrary().willDeliver(platform::encodePng(photo));
            app.tap("头像");
            app.tap("从手机相册选择");
            if (fails) app.dismissAlert("文件上传失败");
        }
        app.back();
    }

    QString smsCode;
};

TEST_F(Secrets, NoPasswordDigestSaltTokenOrCodeIsLogged) {
    const LogCapture log;
    app.start();
    logIn(demo::phone, kWrongPassword);
    app.dismissAlert("用户名或密码错误!");
    logIn();
    ASSERT_TRUE(app.shows("首页"));
    logOut();
    registerNewParent();
    logIn(kNewPhone, kNewPassword);
    ASSERT_TRUE(app.shows("首页"));
    uploadPortrait();
    EXPECT_EQ(app.server().uploads().size(), 2U);
    logOut();
    ASSERT_TRUE(app.shows("手机号"));

    QStringList secrets{app.server().passwordSalt(), app.server().uploadToken(), smsCode};
    // Each login adds three strings: the password as typed, its hash, and what getPassword derives
    // from phone and hash. The wrong guess is included.
    for (const auto& [phone, password] :
         {std::pair{demo::phone, kWrongPassword}, {demo::phone, demo::password}, {kNewPhone, kNewPassword}}) {
        const QString hash = PasswordUtil::hash(password);
        secrets << password << hash << PasswordUtil::getPassword(phone, hash);
    }
    for (const Value& account : app.server().sql("SELECT verifier FROM users").toArray()) {
        // Only the accounts that can log in have one.
        if (const QString verifier = account["verifier"].toString(); !verifier.isEmpty()) {
            // section('$', 2) is everything from the third field on: "a$b$c$d" gives "c$d". It is
            // searched for by itself too, as it could be logged without its prefix.
            secrets << verifier << verifier.section('$', 2);
        }
    }
    const QString logged = log.text();
    for (const QString& secret : secrets) {
        EXPECT_FALSE(holds(logged, secret)) << secret.toStdString() << " is in the log:\n"
                                            << logged.toStdString();
    }
}

}  // namespace
}  // namespace yumo

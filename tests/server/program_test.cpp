/*
 * Runs the built server binary as a child process and checks what shows from outside: its ready
 * line, client.ini, file modes, exit codes and what outlives a kill. The fixture starts it on a
 * temporary data folder, waits for a line of output, and then takes the port, salt and tokens from
 * client.ini. Calls go over HTTP with the cookie kept in the fixture, so a test can restart the
 * server and carry on as the same client. Settings and calls depend on a server that has already
 * printed its ready line.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <vector>

#include "platform/amf3/amf3.h"
#include "server/model/passwords.h"
#include "support/printers.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using platform::Array;
using platform::Value;

constexpr const char* kUserService = "kelo.yumo.user.UserService";
// An upper bound and not a delay: the waits return as soon as the line or the exit comes.
constexpr int kPatienceMs = 60'000;
constexpr auto kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                         QFile::WriteOther | QFile::ExeOther;

/// `yumodo-server` as a process of its own.
class ServerProgram : public testing::Test {
protected:
    ServerProgram() { platform::amf3::registerListAlias("flex.messaging.io.ArrayCollection"); }

    // This body runs before the members go, so the child has ended by the time `folder` removes
    // the files it had open.
    ~ServerProgram() override {
        process.kill();
        process.waitForFinished(kPatienceMs);
    }

    // Looks for the binary beside the test's own. It is given the QProcess so that a test can
    // start a second server next to the fixture's.
    static void launch(QProcess& program, const QStringList& arguments) {
        program.start(QCoreApplication::applicationDirPath() + "/yumodo-server", arguments);
    }

    /// Answers the line that says it is ready.
    QString start(const QStringList& moreArguments = {}) {
        launch(process, QStringList{"--data-dir", folder.filePath("data"), "--port", "0"} + moreArguments);
        return nextLine();
    }

    // Waits for a whole line, since output may arrive in pieces. The loop also stops when the
    // process ends or the patience runs out, and then answers what is left, possibly nothing.
    QString nextLine() {
        while (!process.canReadLine() && process.waitForReadyRead(kPatienceMs)) continue;
        return process.readLine().trimmed();
    }

    QString settingsPath() const { return folder.filePath("data/client.ini"); }
    // A new QSettings for each question, so that after a restart the answers are those of the new
    // process.
    QString setting(const QString& key) const {
        return QSettings(settingsPath(), QSettings::IniFormat).value(key).toString();
    }
    QString port() const { return setting("server/address").section(':', 1); }

    /// With the session of the last login.
    Value call(const QString& classPath, const QString& methodName, const Array& args) {
        wire::Message request = wire::remoteCall(classPath, methodName, args);
        if (!session.isEmpty()) request.head += "\r\nCookie: " + session;
        const wire::Message response = wire::exchange(port().toInt(), request);
        // Takes the cookie of any reply, not just a login's: the proof of a passed SMS test
        // reaches `register` this way. Only name and value go back, so "a=b; Path=/" is kept as
        // "a=b".
        if (const QByteArray cookie = response.header("Set-Cookie"); !cookie.isEmpty()) {
            session = cookie.split(';').first();
        }
        return platform::amf3::decode(response.body).value()["data"];
    }

    Value login() {
        const QString digest =
            standin::loginDigest(demo::phone, setting("server/passwordSalt"), standin::md5(demo::password));
        return call(kUserService, "login", {demo::phone, digest, nullptr, false});
    }

    QTemporaryDir folder;
    QProcess process;
    QByteArray session;
};

TEST_F(ServerProgram, WritesTheAppsSettingsPrintsCodesAndStopsOnSigterm) {
    const QString greeting = start({"--app-version", "1.0.5"});
    EXPECT_EQ(greeting, "Serving on 127.0.0.1:" + port() + ". Demo login: 13800138000 / 123456");
    EXPECT_EQ(setting("cloud/uploadHost"), setting("server/address"));
    EXPECT_EQ(setting("cloud/fileHost"), setting("server/address"));
    EXPECT_EQ(setting("server/passwordSalt").size(), 13);
    EXPECT_EQ(setting("cloud/uploadToken").size(), 122);
    EXPECT_EQ(login()["appVersion"]["android"], "1.0.5");
    // Looked at while the server runs, since SQLite deletes the -wal file when the last connection
    // closes properly.
    for (const char* name : {"", "client.ini", "records.sqlite", "records.sqlite-wal"}) {
        const QString path = folder.filePath(QString("data/") + name);
        EXPECT_TRUE(QFile::exists(path) && !(QFile::permissions(path) & kOthers)) << name;
    }

    call("kelo.yumo.code.ValidateCode", "sendCode", {"13712345678", true});
    // Of "SMS to 13712345678: 482913", `chopped(6)` leaves the text before the code and `right(6)`
    // gives 482913.
    const QString sms = nextLine();
    EXPECT_EQ(sms.chopped(6), "SMS to 13712345678: ");
    EXPECT_EQ(call("kelo.yumo.code.ValidateCode", "testCode", {"13712345678", sms.right(6)}), true);

    // SIGTERM can be handled, unlike the SIGKILL of `kill()`. A process that the signal itself
    // ended would be reported as CrashExit.
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(kPatienceMs));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError(), "");
}

TEST_F(ServerProgram, WhatItAcknowledgedSurvivesAKill) {
    start();
    const QString token = setting("cloud/uploadToken");
    EXPECT_NE(token, TestServer().uploadToken());
    login();
    call(kUserService, "addBaby", {demo::userId, "果果", "2026-02-01", 1, 1, ""});
    process.kill();
    ASSERT_TRUE(process.waitForFinished(kPatienceMs));

    start();
    // Called before the next login, with the cookie from before the kill. A login would replace
    // that cookie and prove nothing about the kept session.
    EXPECT_EQ(call(kUserService, "setUserDefaultBaby", {demo::userId, 1}), true) << "the session goes on";
    const Value babies = login()["babys"];
    EXPECT_EQ(babies.size(), 3);
    EXPECT_EQ(babies[2]["bname"], "果果");
    EXPECT_EQ(setting("cloud/uploadToken"), token);
}

TEST_F(ServerProgram, ADataFolderOpenToOthersIsClosedAtTheNextStart) {
    const QString data = folder.filePath("data");
    // Qt's hexadecimal digits stand for owner, user, group and others, so 0x7777 lets everyone do
    // everything.
    ASSERT_TRUE(QDir().mkpath(data) && QFile::setPermissions(data, QFile::Permissions(0x7777)));
    start();
    EXPECT_EQ(QFile::permissions(data) & kOthers, 0);
    process.kill();
    ASSERT_TRUE(process.waitForFinished(kPatienceMs));

    QFile::setPermissions(data, QFile::Permissions(0x7777));
    start();
    EXPECT_EQ(QFile::permissions(data) & kOthers, 0);
    EXPECT_TRUE(login().isRecord());
}

TEST_F(ServerProgram, AFolderThatCannotBeClosedToOthersGetsAWarning) {
    if (geteuid() != 0) GTEST_SKIP() << "only root starts the server as another user";
    // The folder of another user, which lets it in but refuses it a change of modes, as a file system that
    // keeps none does.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::Permissions(0x7755)));
    // Root owns both folders. Others may enter the outer one and write in this one, but changing
    // its modes takes its owner or root.
    const QString data = folder.filePath("data");
    ASSERT_TRUE(QDir().mkpath(data) && QFile::setPermissions(data, QFile::Permissions(0x7777)));
    process.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups",
                              QCoreApplication::applicationDirPath() + "/yumodo-server", "--data-dir", data,
                              "--port", "0"});
    EXPECT_TRUE(nextLine().startsWith("Serving on 127.0.0.1:"));
    EXPECT_TRUE(login().isRecord());
    const QByteArray warnings = process.readAllStandardError();
    EXPECT_TRUE(warnings.contains("cannot close " + data.toUtf8() + " to other users"))
        << warnings.toStdString();
}

TEST_F(ServerProgram, CodesTheirLimitsAndPassedTestsSurviveAKill) {
    constexpr const char* kValidateCode = "kelo.yumo.code.ValidateCode";
    constexpr const char* kPhone = "13712345678";
    const auto restart = [&] {
        process.kill();
        ASSERT_TRUE(process.waitForFinished(kPatienceMs));
        start();
    };
    start();
    call(kValidateCode, "sendCode", {kPhone, true});
    const QString code = nextLine().right(6);
    restart();
    // This refusal is the method's result, not an error reply. It shows that the sending is
    // remembered, and the next call that the code is.
    EXPECT_EQ(call(kValidateCode, "sendCode", {kPhone, true}), "验证码发送过于频繁，请稍后再试！");
    EXPECT_EQ(call(kValidateCode, "testCode", {kPhone, code}), true);
    restart();
    EXPECT_EQ(call(kUserService, "register", {kPhone, standin::md5("mine"), "果果", "2025-06-01", 1, 2, ""}),
              "");
}

TEST_F(ServerProgram, ABadStartGetsOneLineAndAFailure) {
    start();
    const QString otherFolder = folder.filePath("other");
    // In turn: no arguments, an unknown one, a port above 65535, the port that the first server
    // holds, and a file in place of the folder. With a folder of their own, the two port cases
    // have only the port wrong.
    const QStringList cases[] = {
        {},
        {"--unknown"},
        {"--data-dir", otherFolder, "--port", "70000"},
        {"--data-dir", otherFolder, "--port", port()},
        {"--data-dir", settingsPath(), "--port", "0"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess second;
        launch(second, arguments);
        ASSERT_TRUE(second.waitForFinished(kPatienceMs));
        EXPECT_EQ(second.exitCode(), 1);
        EXPECT_EQ(second.readAllStandardError().count('\n'), 1);
    }
}

}  // namespace
}  // namespace test

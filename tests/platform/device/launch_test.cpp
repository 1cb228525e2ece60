/*
 * Checks how the program's start is configured: settings read from an ini file and options parsed
 * from the command line. Good input is compared field by field, while bad input must throw an
 * Error whose message names the setting or option at fault.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/device/launch_options.h"
#include "platform/device/settings.h"
#include "support/platform/test_host.h"
#include "support/printers.h"

namespace platform {
namespace {

// The address has no port, so the default is added to it. The comma in the salt and the equals
// signs in the token must survive as part of the values.
const QByteArray kIni =
    "[server]\naddress=example.org\npasswordSalt=pepper,salt\n"
    "[cloud]\nuploadHost=127.0.0.1:81\nfileHost=files.example.org\nuploadToken=access:sign=:policy==\n";

// The host provides the data folder, so the file is read before the host goes out of scope.
Settings readIni(const QByteArray& ini) {
    test::TestHost host;
    host.files().write("client.ini", ini);
    return Settings::read(host.files().dataFolder() + "/client.ini");
}

// Gives an empty text when nothing is thrown, which then fails the checks on the message.
// Exceptions of other types pass through.
QString errorOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        return error.message();
    }
    return {};
}

TEST(Settings, AreReadWithTheDefaultServerPort) {
    const Settings settings = readIni(kIni);
    EXPECT_EQ(settings.serverAddress, "example.org:20002");
    EXPECT_EQ(settings.passwordSalt, "pepper,salt");
    EXPECT_EQ(settings.uploadHost, "127.0.0.1:81");
    EXPECT_EQ(settings.fileHost, "files.example.org");
    EXPECT_EQ(settings.uploadToken, "access:sign=:policy==");
}

TEST(Settings, AnErrorNamesTheSetting) {
    const auto errorWith = [](const char* before, const char* after) {
        // Works on a copy of kIni, with every occurrence of the first text replaced.
        return errorOf([&] { readIni(QByteArray(kIni).replace(before, after)); });
    };
    // Ports must lie within 1 to 65535, so both 0 and 70000 are refused.
    for (const char* address :
         {"", "host:port", "host:0", "host:70000", "http://host", "host/path", "me@host", "a b"}) {
        EXPECT_TRUE(errorWith("127.0.0.1:81", address).contains("cloud/uploadHost")) << address;
    }
    EXPECT_TRUE(errorWith("passwordSalt", "salt").endsWith("server/passwordSalt is missing"));
    EXPECT_TRUE(errorOf([] { Settings::read("/no/such.ini"); }).startsWith("/no/such.ini: cannot read"));
}

TEST(LaunchOptions, AreParsed) {
    const auto options =
        LaunchOptions::parse({"yumodo", "--size=1080x1920", "--config", "a.ini", "--data-dir", "d"});
    EXPECT_EQ(options.action, LaunchOptions::Action::Run);
    EXPECT_EQ(options.stageSize, QSize(1080, 1920));
    EXPECT_EQ(options.configFile, "a.ini");
    EXPECT_EQ(options.dataFolder, "d");
    EXPECT_EQ(LaunchOptions::parse({"yumodo", "--help"}).action, LaunchOptions::Action::ShowHelp);
    EXPECT_EQ(LaunchOptions::parse({"yumodo", "--version"}).action, LaunchOptions::Action::ShowVersion);
}

TEST(LaunchOptions, ABadOneGetsOneLineThatNamesIt) {
    for (const QString argument : {"--size=720", "--size=0x0", "--size=720x99999999999", "--config",
                                   "--data-dir=", "--fast", "stray"}) {
        const QString error = errorOf([&] { LaunchOptions::parse({"yumodo", argument}); });
        // Keeps what precedes the equals sign, without the dashes: "--size=720" gives "size", and
        // "stray" stays whole.
        EXPECT_TRUE(error.contains(argument.section('=', 0, 0).remove("--"))) << qPrintable(argument);
        EXPECT_FALSE(error.contains('\n'));
    }
}

}  // namespace
}  // namespace platform

#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace standin {

inline constexpr int kDefaultPort = 20002;

/// The newest version of the app, which every login announces.
struct AppVersion {
    QString number = "1.0.4";
    bool isCompulsory = false;
};

/// Delivers a verification code in place of an SMS.
using SmsSink = std::function<void(const QString& phone, const QString& code)>;

/// Places where a test may hold one of the stand-in's threads, to see what goes on beside it. Each is called
/// on that thread when it comes there, and unlike the other functions of the options may be called on several
/// threads at once; a real run sets none.
struct Hooks {
    /// Before a password is hashed, outside the turn of the calls.
    std::function<void()> hashing;
    /// Before a large picture is read, outside the turn of the calls.
    std::function<void()> largeRead;
};

/// How a stand-in is started. Its functions are called on the stand-in's threads, one call at a time.
struct Options {
    QString dataDir;
    /// 0 takes any free port.
    int port = kDefaultPort;
    /// Milliseconds since 1970.
    std::function<double()> clock = [] { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()); };
    SmsSink smsSink;
    AppVersion appVersion;
    /// The PBKDF2 rounds for passwords that are set from now on.
    int passwordRounds = 100'000;
    /// How long a client has from connecting to sending its whole request.
    int requestMs = 5000;
    /// The bytes that the requests under way may hold together, in their bodies and their answers: room for
    /// many uploads at once.
    qint64 requestMemory = qint64{256} * 1024 * 1024;
    /// The bytes that each user may keep in the picture store. What is uploaded before a login shares one
    /// such allowance, each registration a part of it, until the registration takes its portrait over.
    qint64 pictureQuota = qint64{64} * 1024 * 1024;
    Hooks hooks;
};

}  // namespace standin

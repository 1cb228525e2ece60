#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/value/value.h"
#include "server/options.h"
#include "support/server/fault.h"
#include "support/server/wire.h"

namespace test {

namespace demo {

inline constexpr const char* phone = "13800138000";
inline constexpr const char* password = "123456";
/// A second family, with the same password.
inline constexpr const char* otherPhone = "13900139000";
inline constexpr int userId = 1;
/// 豆豆, the current baby, and his older sister 朵朵.
inline constexpr int babyId = 1;
inline constexpr int olderBabyId = 2;

/// When tests begin: Wednesday 2026-03-11 10:20.
QDateTime startTime();

}  // namespace demo

/// One request as the app sent it.
struct Request {
    QByteArray method;
    /// Decoded, without the query.
    QString path;
    /// The path and the query, as sent.
    QString target;
    QByteArray contentType;
    QByteArray body;
    /// The Cookie header; empty when there is none.
    QByteArray cookie;

    /// @name Of a remote call
    /// @{
    QString classPath;
    QString methodName;
    int kuid = 0;
    platform::Value args;
    /// @}

    /// A field or the "file" of an upload form; empty when there is none.
    QByteArray formPart(const QByteArray& name) const;
};

/// The real stand-in with its demo world, in a temporary folder, behind a front that records every request
/// and plays scripted faults. Every member may be used while requests are running.
///
/// Its own calls begin logged in as the demo user; a `login` changes whom they come from.
class TestServer {
public:
    /// The route of the upload form.
    static constexpr const char* kUpload = "/";
    /// The route of every request but remote calls and uploads.
    static constexpr const char* kAnyFile = "*";

    /// The clock answers epoch milliseconds and is read on the server's threads. Without one, time stands at
    /// `demo::startTime`. The options are those of the tests, which `adjust` may change.
    explicit TestServer(std::function<double()> clock = {},
                        const std::function<void(standin::Options&)>& adjust = {});
    ~TestServer();

    /// "host:port", for the server, the upload host and the file host alike.
    QString address() const;
    int port() const;
    /// The stand-in's own, behind the front.
    int standInPort() const;
    QString passwordSalt() const;
    QString uploadToken() const;
    QString lastSmsCode() const;
    void announceVersion(const QString& version, bool isCompulsory = false);

    /// @name Faults. A route is a method name, a path such as "/download", `kUpload` or `kAnyFile`.
    /// @{
    /// For the route's next request; several are played in order.
    void once(const QString& route, Fault fault);
    /// For all its requests, after those scripted with `once`.
    void always(const QString& route, Fault fault);
    void clearFaults();
    /// While down, every connection is closed unanswered and nothing is recorded.
    void setDown(bool isDown);
    /// The number of requests that have arrived and wait for `release`.
    int heldCount() const;
    /// Lets the route's held requests go on, or all of them.
    void release(const QString& route = {});
    /// @}

    /// @name What has arrived so far, oldest first.
    /// @{
    std::vector<Request> requests() const;
    /// The remote calls of one method, or all of them.
    std::vector<Request> calls(const QString& methodName = {}) const;
    /// Throws when there has been none.
    Request lastCall(const QString& methodName) const;
    std::vector<Request> uploads() const;
    std::vector<Request> fileRequests() const;
    void forgetRequests();
    /// @}

    /// @name Straight to the stand-in, unrecorded and without faults, for arranging and checking data.
    /// @{
    /// Answers the reply's `data`; throws for an error reply.
    platform::Value call(const QString& classPath, const QString& methodName,
                         const platform::Array& args = {}, int kuid = 0);
    /// Answers the whole reply record.
    platform::Value reply(const QString& classPath, const QString& methodName,
                          const platform::Array& args = {}, int kuid = 0);
    /// Answers the user's record, or null. The calls that follow a successful one come from that user.
    platform::Value login(const QString& phone = demo::phone, const QString& password = demo::password);
    /// The calls that follow come from no one, and without the cookies that they were given.
    void logOut();
    /// The Cookie header of the calls: each cookie that a reply set, as the app keeps them.
    QByteArray sessionCookie() const;
    /// Runs one statement and answers its rows, as a list of records.
    platform::Value sql(const QString& statement, const std::vector<platform::Value>& parameters = {});
    /// Puts bytes into the picture store and answers their key.
    QString store(const QByteArray& bytes);
    wire::Message exchange(const wire::Message& request);
    /// @}

private:
    class Front;
    std::unique_ptr<Front> front_;
};

}  // namespace test

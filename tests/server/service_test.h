#pragma once

#include <gtest/gtest.h>

#include <atomic>

#include "support/printers.h"
#include "support/server/hold.h"
#include "support/server/test_server.h"

namespace test {

using platform::Array;
using platform::List;
using platform::Record;
using platform::Value;

/// The fixture for the tests of one server class: a fresh demo world whose clock stands until a test moves
/// it.
class ServiceTest : public testing::Test {
protected:
    explicit ServiceTest(QString classPath) : classPath_(std::move(classPath)) {}

    /// The method's result. An error reply fails the test.
    Value call(const QString& methodName, const Array& args = {}, int kuid = 0) {
        return server.call(classPath_, methodName, args, kuid);
    }

    /// The message of the method's error reply; empty when it answers a result.
    QString refusal(const QString& methodName, const Array& args = {}, int kuid = 0) {
        return server.reply(classPath_, methodName, args, kuid)["error"].toString();
    }

    const QString& classPath() const { return classPath_; }
    QDateTime now() const { return QDateTime::fromMSecsSinceEpoch(nowMs_); }
    void passSeconds(qint64 seconds) { nowMs_ += seconds * 1000; }

private:
    QString classPath_;
    std::atomic<qint64> nowMs_ = demo::startTime().toMSecsSinceEpoch();

protected:
    /// Open until a test closes it.
    Hold hashing;
    TestServer server{[this] { return static_cast<double>(nowMs_); },
                      [this](standin::Options& options) { options.hooks.hashing = hashing.hook(); }};
};

}  // namespace test

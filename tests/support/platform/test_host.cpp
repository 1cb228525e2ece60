#include "support/platform/test_host.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>

namespace test {
namespace {

using namespace std::chrono_literals;

/// Generous, as the tests run in parallel under the sanitizers.
constexpr auto kPatience = 30s;
/// For a condition that another thread makes true without waking the event loop.
constexpr auto kPollInterval = 5ms;

}  // namespace

TestHost::TestHost(const QString& dataFolder)
    : temporaryFolder_(dataFolder.isEmpty() ? std::make_unique<QTemporaryDir>() : nullptr),
      files_(temporaryFolder_ ? temporaryFolder_->path() : dataFolder, tasks_) {
    setNow(startTime());
}

TestHost::~TestHost() {
    // Whatever only a pending callback holds is freed while the services that it may use still stand.
    http_.cancelAll();
    tasks_.cancelAll();
    platform::Object::collect();
}

QDateTime TestHost::startTime() {
    return {QDate(2026, 3, 11), QTime(10, 20)};
}

void TestHost::setNow(const QDateTime& time) {
    clock_.setNow(static_cast<double>(time.toMSecsSinceEpoch()));
}

void TestHost::settle() {
    waitUntil([this] { return tasks_.pendingCount() == 0; });
}

bool TestHost::waitUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(kPatience);
    QTimer poll;
    poll.start(kPollInterval);
    while (!condition()) {
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "Gave up waiting, with " << tasks_.pendingCount() << " tasks pending";
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void saveScreenshot(const QImage& image, const QString& name) {
    const QDir folder(QCoreApplication::applicationDirPath() + "/../screens");
    EXPECT_TRUE(folder.mkpath(".") && image.save(folder.filePath(name + ".png"))) << qPrintable(name);
}

}  // namespace test

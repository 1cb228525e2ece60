#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

#include "platform/device/host.h"
#include "platform/device/tasks.h"
#include "platform/net/http_client.h"
#include "platform/storage/app_files.h"
#include "support/platform/fake_devices.h"
#include "support/platform/fake_video.h"
#include "support/platform/manual_clock.h"

class QTemporaryDir;

namespace test {

/// A host with real tasks, files and HTTP, fake devices, and a clock that stands at `startTime()`.
class TestHost : public platform::Host {
public:
    /// Without a folder it makes a temporary one, and removes it at the end.
    explicit TestHost(const QString& dataFolder = {});
    ~TestHost() override;

    /// Wednesday, 11 March 2026, 10:20 local time.
    static QDateTime startTime();

    const platform::DeviceInfo& device() const override { return deviceInfo; }
    ManualClock& clock() override { return clock_; }
    platform::Tasks& tasks() override { return tasks_; }
    platform::HttpClient& http() override { return http_; }
    platform::AppFiles& files() override { return files_; }
    FakePhotoLibrary& photoLibrary() override { return photoLibrary_; }
    FakeCamera& camera() override { return camera_; }
    platform::VideoSource& video() override { return otherVideo_ ? *otherVideo_ : fakeVideo_; }
    FakePrinter& printer() override { return printer_; }
    FakeBrowser& browser() override { return browser_; }
    void relaunch() override { ++relaunchCount; }

    FakeVideoSource& fakeVideo() { return fakeVideo_; }
    /// Puts another source, such as the real one, in place of the fake.
    void setVideo(std::unique_ptr<platform::VideoSource> source) { otherVideo_ = std::move(source); }

    /// Steps the clock, firing timers and frames in order. It does not run the event loop.
    void advance(double milliseconds) { clock_.advance(milliseconds); }
    void setNow(const QDateTime& time);

    /// Runs the event loop until no posted call, background work or request is pending.
    void settle();
    /// Runs the event loop until the condition holds. If that takes too long, the test fails and the answer
    /// is false. The clock stands still meanwhile.
    bool waitUntil(const std::function<bool()>& condition);

    platform::DeviceInfo deviceInfo{.operatingSystem = "Linux 6.1", .screenResolution = {1920, 1080}};
    int relaunchCount = 0;

private:
    std::unique_ptr<QTemporaryDir> temporaryFolder_;
    ManualClock clock_;
    platform::Tasks tasks_;
    platform::HttpClient http_{tasks_, clock_};
    platform::AppFiles files_;
    FakePhotoLibrary photoLibrary_;
    FakeCamera camera_;
    FakeVideoSource fakeVideo_;
    std::unique_ptr<platform::VideoSource> otherVideo_;
    FakePrinter printer_;
    FakeBrowser browser_;
};

/// Writes `name`.png into the folder screens/ beside the build folder.
void saveScreenshot(const QImage& image, const QString& name);

}  // namespace test

#pragma once

#include <QString>
#include <memory>

#include "platform/device/host.h"

namespace platform {

/// The real device. It owns Qt's application object, so it comes before any window and goes after it.
///
/// The network, the media backend and the dialogs start when they are first used.
class DesktopHost : public Host {
public:
    /// `argc` and `argv` are those of `main`. Throws an `Error` of one line when there is no display. A data
    /// folder that cannot be written is logged, and the app runs without keeping anything.
    DesktopHost(int& argc, char** argv, const QString& dataFolder);
    ~DesktopHost() override;

    /// Runs the event loop until the last window is closed, and answers the exit code.
    int run();

    const DeviceInfo& device() const override;
    Clock& clock() override;
    Tasks& tasks() override;
    HttpClient& http() override;
    AppFiles& files() override;
    PhotoLibrary& photoLibrary() override;
    Camera& camera() override;
    VideoSource& video() override;
    Printer& printer() override;
    Browser& browser() override;
    void relaunch() override;

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace platform

#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>

namespace platform {

class AppFiles;
class Browser;
class Camera;
class Clock;
class HttpClient;
class PhotoLibrary;
class Printer;
class Tasks;
class VideoSource;

struct DeviceInfo {
    /// Such as "Android 13", "iPhone OS 16.1 iPhone7,1" or "Debian GNU/Linux 12".
    QString operatingSystem;
    /// Dots per inch of the screen.
    double screenDpi = 96;
    QSize screenResolution;
    bool supports64BitProcesses = true;
};

/// Everything outside the app: time, the device, its storage and the network. One host exists at a time;
/// the program makes a `DesktopHost`, a test a `TestHost`.
class Host {
public:
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    static bool exists();
    /// Throws when there is none.
    static Host& current();

    virtual const DeviceInfo& device() const = 0;
    virtual Clock& clock() = 0;
    virtual Tasks& tasks() = 0;
    virtual HttpClient& http() = 0;
    virtual AppFiles& files() = 0;
    virtual PhotoLibrary& photoLibrary() = 0;
    virtual Camera& camera() = 0;
    virtual VideoSource& video() = 0;
    virtual Printer& printer() = 0;
    virtual Browser& browser() = 0;
    /// Starts the app again and ends this process.
    virtual void relaunch() = 0;

protected:
    Host();
};

/// The host's clock, as epoch milliseconds and as a local date. Nothing else in the app reads the time.
double nowMs();
QDateTime now();

}  // namespace platform

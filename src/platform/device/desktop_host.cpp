#include "platform/device/desktop_host.h"

#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QProcess>
#include <QScreen>
#include <QSysInfo>
#include <QTranslator>
#include <QUrl>

#include "platform/device/browser.h"
#include "platform/device/qt_texts.h"
#include "platform/device/system_clock.h"
#include "platform/device/tasks.h"
#include "platform/media/desktop_camera.h"
#include "platform/media/desktop_photo_library.h"
#include "platform/media/desktop_printer.h"
#include "platform/media/desktop_video_source.h"
#include "platform/net/http_client.h"
#include "platform/storage/app_files.h"
#include "platform/value/object.h"

namespace platform {
namespace {

class SystemBrowser : public Browser {
public:
    void open(const QString& url) override { QDesktopServices::openUrl(QUrl(url)); }
};

/// Qt would abort with a page of text.
void requireDisplay() {
#ifdef Q_OS_LINUX
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) return;
    }
    throw Error("there is no display to open the window on");
#endif
}

DeviceInfo describeDevice() {
    DeviceInfo info{.operatingSystem = QSysInfo::prettyProductName(),
                    .supports64BitProcesses = QSysInfo::WordSize == 64};
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        info.screenDpi = screen->physicalDotsPerInch() * screen->devicePixelRatio();
        info.screenResolution = screen->size() * screen->devicePixelRatio();
    }
    return info;
}

}  // namespace

struct DesktopHost::Services {
    Services(int& argc, char** argv, const QString& dataFolder)
        : application(argc, argv), files(dataFolder, tasks) {}

    QApplication application;
    QTranslator qtTexts;
    DeviceInfo device = describeDevice();
    SystemClock clock;
    Tasks tasks;
    HttpClient http{tasks, clock};
    AppFiles files;
    DesktopPhotoLibrary photoLibrary{tasks};
    DesktopCamera camera{tasks};
    DesktopVideoSource video{tasks};
    DesktopPrinter printer;
    SystemBrowser browser;
};

DesktopHost::DesktopHost(int& argc, char** argv, const QString& dataFolder) {
    requireDisplay();
    services_ = std::make_unique<Services>(argc, argv, dataFolder);
    if (!installQtChinese(services_->qtTexts))
        qWarning("Qt's Chinese texts are missing: its dialogs speak English");
    // The app still runs on a folder that cannot be written: it keeps nothing from one run to the next.
    if (!services_->files.prepareDataFolder())
        qWarning().noquote() << dataFolder + ": cannot write to the data folder";
}

DesktopHost::~DesktopHost() {
    // Whatever only a pending callback holds is freed while the services that it may use still stand.
    services_->http.cancelAll();
    services_->tasks.cancelAll();
    Object::collect();
}

int DesktopHost::run() {
    return QApplication::exec();
}

const DeviceInfo& DesktopHost::device() const {
    return services_->device;
}

Clock& DesktopHost::clock() {
    return services_->clock;
}

Tasks& DesktopHost::tasks() {
    return services_->tasks;
}

HttpClient& DesktopHost::http() {
    return services_->http;
}

AppFiles& DesktopHost::files() {
    return services_->files;
}

PhotoLibrary& DesktopHost::photoLibrary() {
    return services_->photoLibrary;
}

Camera& DesktopHost::camera() {
    return services_->camera;
}

VideoSource& DesktopHost::video() {
    return services_->video;
}

Printer& DesktopHost::printer() {
    return services_->printer;
}

Browser& DesktopHost::browser() {
    return services_->browser;
}

void DesktopHost::relaunch() {
    QProcess::startDetached(QApplication::applicationFilePath(), QApplication::arguments().mid(1));
    QApplication::exit();
}

}  // namespace platform

// The app as a parent starts it on a new phone, reporting as soon as the login screen has been painted.
// With --idle MS it waits until the login screen is whole, its pictures in, then goes on for MS milliseconds
// of a still screen and reports how many frames it painted.
//
// yumodo-bench-start-app --config FILE --data-dir DIR [--idle MS]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/user/login.h"
#include "framework/system/runtime.h"
#include "main_entry.h"
#include "painted.h"
#include "platform/device/desktop_host.h"
#include "platform/device/launch_options.h"
#include "platform/device/settings.h"
#include "platform/device/tasks.h"
#include "platform/display/window.h"

namespace {

bool holdsLogin(const platform::Node& node) {
    if (dynamic_cast<const yumo::user::Login*>(&node)) return true;
    const auto* layer = dynamic_cast<const platform::Layer*>(&node);
    if (!layer) return false;
    for (const auto& child : layer->children()) {
        if (holdsLogin(*child)) return true;
    }
    return false;
}

constexpr int kSettlingLookMs = 50;

class ReportingWindow : public platform::Window {
public:
    ReportingWindow(platform::Stage& stage, int idleMilliseconds)
        : Window(stage, "Yumodo"), stage_(stage), idleMilliseconds_(idleMilliseconds) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        Window::paintEvent(event);
        if (idle_.isValid()) {
            ++idleFrames_;
            return;
        }
        if (waiting_ || !holdsLogin(stage_)) return;
        if (idleMilliseconds_ <= 0) bench::reportPaintedAndExit();
        waiting_ = true;
        startIdleOnceSettled(false);
    }

    /// A picture still being decoded paints once more when it comes, which is no frame of a still screen; so
    /// the count begins once no work has been pending for two looks in a row, the frame it asked for painted.
    void startIdleOnceSettled(bool settledBefore) {
        const bool settled = platform::Host::current().tasks().pendingCount() == 0;
        if (!settled || !settledBefore) {
            QTimer::singleShot(kSettlingLookMs, this, [this, settled] { startIdleOnceSettled(settled); });
            return;
        }
        idle_.start();
        startTimer(idleMilliseconds_);
    }

    void timerEvent(QTimerEvent* /*event*/) override {
        std::printf("frames %d\n", idleFrames_);
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    }

private:
    platform::Stage& stage_;
    int idleMilliseconds_;
    bool waiting_ = false;
    QElapsedTimer idle_;
    int idleFrames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    int idleMilliseconds = 0;
    if (argc >= 3 && QByteArray(argv[argc - 2]) == "--idle") {
        idleMilliseconds = std::atoi(argv[argc - 1]);
        argc -= 2;
    }
    try {
        const auto options = platform::LaunchOptions::parse(argc, argv);
        const auto settings = platform::Settings::read(options.configFile);
        platform::DesktopHost host(argc, argv, options.dataFolder);
        const kelo::Runtime runtime(options.stageSize,
                                    [&]() -> kelo::Entry& { return platform::create<yumo::Main>(settings); });
        ReportingWindow window(runtime.stage(), idleMilliseconds);
        window.show();
        return host.run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "yumodo-bench-start-app: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

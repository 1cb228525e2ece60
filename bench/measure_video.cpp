#include <QElapsedTimer>
#include <cstdio>
#include <stdexcept>

#include "framework/component/videoplayer/video_player.h"
#include "measures.h"
#include "platform/media/desktop_video_source.h"
#include "support/app/journey.h"

namespace bench {
namespace {

constexpr double kKiBPerMiB = 1024;
/// How long the video plays, and how long after its page is gone memory is read.
constexpr int kPlayMs = 1500;
constexpr int kAfterMs = 1000;

/// The task page whose guidance holds a video, from the home tab.
kelo::VideoPlayer& openVideoPage(test::Driver& app) {
    app.tap("查看更多任务");
    app.tap("积木叠高高");
    auto& player = app.find<kelo::VideoPlayer>();
    app.scrollTo(player);
    return player;
}

/// Back from the task page and the task list to the home tab.
void leaveVideoPage(test::Driver& app) {
    app.back();
    app.back();
}

/// Lets the event loop run for that long.
void waitFor(test::Driver& app, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    app.host().waitUntil([&] { return timer.elapsed() >= milliseconds; });
}

}  // namespace

std::vector<Line> measureVideo() {
    test::Driver app(test::createApp);
    app.host().setVideo(std::make_unique<platform::DesktopVideoSource>(app.host().tasks()));
    app.start();
    test::logIn(app);
    // Once without playing, so that what the page itself costs is already there.
    openVideoPage(app);
    leaveVideoPage(app);
    waitFor(app, kAfterMs);
    const double before = processStatus("VmRSS");
    const double threadsBefore = processStatus("Threads");

    kelo::VideoPlayer& player = openVideoPage(app);
    QElapsedTimer firstFrame;
    firstFrame.start();
    player.play();
    const QPointF middle = player.localToGlobal(QPointF(player.width(), player.height()) / 2);
    if (!app.host().waitUntil([&] { return app.colorAt(middle) != 0; }))
        throw std::runtime_error("the video shows no frame");
    const qint64 firstFrameMs = firstFrame.elapsed();
    waitFor(app, kPlayMs);
    const double playing = processStatus("VmRSS");
    const double threadsPlaying = processStatus("Threads");
    leaveVideoPage(app);
    waitFor(app, kAfterMs);
    const double after = processStatus("VmRSS");
    const double threadsAfter = processStatus("Threads");

    std::fprintf(stderr,
                 "video: the first frame after %lld ms; resident %.1f MiB before, %.1f MiB playing, %.1f MiB "
                 "1 s after its page; threads %.0f, %.0f, %.0f\n",
                 static_cast<long long>(firstFrameMs), before / kKiBPerMiB, playing / kKiBPerMiB,
                 after / kKiBPerMiB, threadsBefore, threadsPlaying, threadsAfter);
    return {{"video_memory", (after - before) / kKiBPerMiB, 10}};
}

}  // namespace bench

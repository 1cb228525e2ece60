#include <QImage>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "feeds.h"
#include "measures.h"

namespace bench {
namespace {

constexpr int kFrames = 60;
constexpr int kRuns = 15;
/// Less than the driver's step, so that each move is one frame.
constexpr double kStep = 12;

/// The median time of one frame of a slow drag up the feed: the move, and a full paint.
/// Each drag starts from the top, so that a short list and a long one show the same cards.
double dragFrame(test::Driver& app, kelo::Container& list, QImage& frame) {
    list.positionChange(0, 0);
    const double before = list.verticalScrollPosition();
    app.press(QPointF(kScreen.width(), kScreen.height()) / 2);
    std::vector<double> times;
    times.reserve(kFrames);
    for (int step = 0; step < kFrames; ++step) {
        times.push_back(milliseconds([&] {
            app.moveBy({0, -kStep});
            app.stage().render(frame);
        }));
    }
    if (list.verticalScrollPosition() <= before)
        throw std::runtime_error("the feed does not follow the drag");
    app.release();
    return median(times);
}

/// The median drag frame with a short feed and with a long one. One feed grows and shrinks by turns, so that
/// the load of the machine, which comes and goes, weighs on both alike.
std::pair<double, double> feedFrames(int shortFeed, int longFeed) {
    constexpr int kTurns = 21;
    constexpr int kDrags = 3;
    test::Driver app(test::createApp);
    auto& feed = openFeed(app);
    growTo(app, feed, shortFeed);
    const int shortChildren = feed.numChildren();
    QImage frame(kScreen, QImage::Format_RGB32);
    std::vector<double> shortRuns, longRuns;
    const auto drag = [&](std::vector<double>& runs) {
        app.stage().render(frame);
        for (int run = 0; run < kDrags; ++run) runs.push_back(dragFrame(app, feed, frame));
    };
    for (int turn = 0; turn < kTurns; ++turn) {
        drag(shortRuns);
        growTo(app, feed, longFeed);
        drag(longRuns);
        feed.removeChildren(shortChildren);
        app.settle();
    }
    return {median(shortRuns), median(longRuns)};
}

/// Adding ten cards and painting the frame that shows the list after it.
double appendPage(int cards) {
    test::Driver app(test::createApp);
    auto& feed = openFeed(app);
    growTo(app, feed, cards);
    const kelo::ArrayList shown = feed.dataProvider();
    QImage frame(kScreen, QImage::Format_RGB32);
    std::vector<double> times;
    times.reserve(kRuns);
    for (int run = 0; run < kRuns; ++run) {
        times.push_back(milliseconds([&] {
            for (int card = 0; card < 10; ++card) addCopy(feed, shown, card, 200000 + run * 10 + card);
            app.stage().render(frame);
        }));
    }
    return median(times);
}

/// Resident memory after opening a task page from the home tab and going back, 20 times and 500 times.
std::pair<double, double> taskPageMemory() {
    test::Driver app(test::createApp);
    app.start();
    test::logIn(app);
    const QString task = "追泡泡";
    double after20 = 0;
    for (int time = 1; time <= 500; ++time) {
        app.tap(task);
        if (!app.shows("马上去玩吧") && !app.shows("任务状态"))
            throw std::runtime_error("no task page opened");
        app.back();
        if (time == 20) after20 = residentMemory();
    }
    return {after20, residentMemory()};
}

}  // namespace

std::vector<Line> measureScreens() {
    const QImage source(kScreen, QImage::Format_RGB32);
    QImage copy(kScreen, QImage::Format_RGB32);
    const double copyTime = medianMilliseconds(101, [&] {
        std::memcpy(copy.bits(), source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
    });
    const auto [frameOf10, frameOf500] = feedFrames(10, 500);
    const double appendTo10 = appendPage(10);
    const double appendTo500 = appendPage(500);
    const auto [after20, after500] = taskPageMemory();
    std::fprintf(stderr,
                 "screens: full-frame copy %.3f ms; a drag frame %.2f ms with 10 cards, %.2f ms with 500; "
                 "a page added to 10 cards %.2f ms, to 500 %.2f ms; a task page opened 20 times %.1f MiB, "
                 "500 times %.1f MiB\n",
                 copyTime, frameOf10, frameOf500, appendTo10, appendTo500, after20 / 1024, after500 / 1024);
    return {{"scroll_frame", frameOf10 / copyTime, 8},
            {"scroll_growth", frameOf500 / frameOf10, 1.25},
            {"append_growth", appendTo500 / appendTo10, 3},
            {"page_memory", after500 / after20, 1.1}};
}

}  // namespace bench

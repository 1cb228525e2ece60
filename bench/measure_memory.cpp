
#include <QImage>
#include <cstdio>
#include <stdexcept>

#include "app/head/head_item.h"
#include "app/memory/memory.h"
#include "app/task/record/record_detail.h"
#include "feeds.h"
#include "launch.h"
#include "measures.h"

// Each memory measure runs in a process of its own, the benchmark program started again with
// "--memory NAME", so that what one leaves behind weighs on no other.
namespace bench {
namespace {

constexpr QSize kBareWindow{720, 1280};
constexpr int kComments = 1000;
constexpr int kPushedPages = 20;
constexpr int kDrags = 25;

/// What a window would show after each step, into one image for the whole run, as a window's.
void paint(test::Driver& app) {
    static QImage frame;
    const QSize size = app.stage().size().toSize();
    if (frame.size() != size) frame = QImage(size, QImage::Format_RGB32);
    app.stage().render(frame);
}

/// The resident memory once what a frame asked for, such as pictures decoded again, has arrived and shows.
double settledMemory(test::Driver& app) {
    paint(app);
    app.settle();
    paint(app);
    return residentMemory();
}

/// Half a screen up the list, or down again for the last few, painting as the finger goes.
void dragThrough(test::Driver& app, kelo::Container& list, int drags) {
    const QPointF middle = list.localToGlobal(QPointF(list.width(), list.height()) / 2);
    for (int drag = 0; drag < drags; ++drag) {
        const double direction = drag < drags * 3 / 5 ? -1 : 1;
        app.drag(middle, {0, direction * list.height() / 2});
        paint(app);
    }
}

/// All four tabs, a task page pushed and popped 20 times, and 25 drags each of the feed and the timeline, on
/// a phone of the bare window's size.
void journey() {
    test::Driver app(test::createApp);
    app.start(kBareWindow);
    test::logIn(app);
    for (const char* tab : {"首页", "动态", "回忆", "我的"}) {
        app.tap(tab);
        paint(app);
    }
    app.tap("首页");
    for (int page = 0; page < kPushedPages; ++page) {
        app.tap("追泡泡");
        paint(app);
        app.back();
    }
    app.tap("动态");
    dragThrough(app, app.find<yumo::head::HeadVGroup>(), kDrags);
    app.tap("回忆");
    dragThrough(app, app.find<yumo::memory::Memory>(), kDrags);
    app.pullDown();
    std::printf("memory %.0f\n", settledMemory(app));
}

/// A feed of `cards` cards, shown screen by screen from the first card to the last.
void feed(int cards) {
    test::Driver app(test::createApp);
    auto& list = openFeed(app);
    growTo(app, list, cards);
    const double step = list.height() * 0.9;
    for (double top = 0; top < list.verticalMaxScrollPosition() + step; top += step) {
        list.positionChange(0, top);
        app.settle();
        paint(app);
    }
    std::printf("memory %.0f\n", settledMemory(app));
}

/// A feed card's record given 1,000 more comments, opened and popped: the memory before, while open and
/// after.
void comments() {
    test::Driver app(test::createApp);
    auto& list = openFeed(app);
    yumo::head::HeadItem* card = nullptr;
    for (auto* each : list.childrenOf<yumo::head::HeadItem>()) {
        if (each->data()["commentNum"].toInt() > 0) card = each;
    }
    if (!card) throw std::runtime_error("no card with comments");
    app.server().sql(
        "WITH RECURSIVE counter(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counter WHERE n < ?) "
        "INSERT INTO comments (diary_id, parent_id, user_id, baby_id, content, dateline) "
        "SELECT diary_id, 0, user_id, baby_id, content || ' ' || n, dateline FROM counter, "
        "(SELECT * FROM comments WHERE diary_id = ? AND parent_id = 0 LIMIT 1)",
        {kComments, card->data()["id"]});
    const QString text = app.textsIn(*card).first();
    app.scrollTo(text);
    const double before = settledMemory(app);
    app.tap(text);
    if (app.findAll<yumo::task::record::RecordDetail>().empty()) throw std::runtime_error("no record opened");
    const double opened = settledMemory(app);
    app.back();
    std::printf("memory %.0f %.0f %.0f\n", before, opened, settledMemory(app));
}

std::vector<double> measured(const QString& program, const QString& name) {
    return launch(program, {"--memory", name}).reportedNumbers;
}

}  // namespace

void reportMemory(const QString& name) {
    if (name == "journey") return journey();
    if (name == "feed10") return feed(10);
    if (name == "feed500") return feed(500);
    if (name == "comments") return comments();
    throw std::runtime_error("no memory measure " + name.toStdString());
}

std::vector<Line> measureMemory(const QString& programFolder, const QString& program) {
    std::vector<double> bare;
    for (int run = 0; run < 5; ++run)
        bare.push_back(launch(programFolder + "/yumodo-bench-start-bare", {}).peakMemory);
    const double window = median(bare);
    const double journeyEnd = measured(program, "journey")[0];
    const double feedOf10 = measured(program, "feed10")[0];
    const double feedOf500 = measured(program, "feed500")[0];
    const std::vector<double> record = measured(program, "comments");
    if (record.size() != 3) throw std::runtime_error("the comment measure reported no three figures");
    const double perRow = (record[1] - record[0]) / kComments;
    std::fprintf(
        stderr,
        "memory: bare window %.1f MiB; after the journey %.1f MiB; 10 cards dragged through %.1f MiB, "
        "500 cards %.1f MiB; a record of %d comments %.1f MiB before, %.1f MiB open, %.1f MiB popped\n",
        window / 1024, journeyEnd / 1024, feedOf10 / 1024, feedOf500 / 1024, kComments, record[0] / 1024,
        record[1] / 1024, record[2] / 1024);
    return {{"journey_memory", journeyEnd / window, 3},
            {"scroll_memory", feedOf500 / feedOf10, 1.3},
            {"comment_row_memory", perRow, 16},
            {"released_memory", record[2] / record[0], 1.1}};
}

}  // namespace bench

/*
 * Compares the cost of starting the app with that of starting a bare window, by launching two
 * helper programs again and again. Each launch reports when it painted and how much memory it used
 * at most, and the medians of the two programs are divided by each other, so that the speed of the
 * machine largely cancels out. One more launch counts the frames of a still login screen.
 */
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <stdexcept>

#include "launch.h"
#include "measures.h"

namespace bench {
namespace {

constexpr int kRuns = 21;
constexpr int kIdleMilliseconds = 3000;

/// Settings that lead nowhere: a new phone shows the login screen without asking the server.
QString writeSettings(const QTemporaryDir& folder) {
    QString path = folder.filePath("client.ini");
    QFile file(path);
    if (!file.open(QFile::WriteOnly)) throw std::runtime_error("cannot write the settings");
    file.write(
        "[server]\naddress=127.0.0.1:9\npasswordSalt=benchsalt\n"
        "[cloud]\nuploadHost=127.0.0.1:9\nfileHost=127.0.0.1:9\nuploadToken=benchtoken\n");
    return path;
}

}  // namespace

std::vector<Line> measureStart(const QString& programFolder) {
    const QTemporaryDir work;
    const QString settings = writeSettings(work);
    const QString app = programFolder + "/yumodo-bench-start-app";
    const QString bare = programFolder + "/yumodo-bench-start-bare";
    // `more` goes last, since the app's program looks for --idle only in its last two arguments.
    // Each launch has a phone folder of its own, removed on return, so no run finds what an
    // earlier one stored.
    const auto startApp = [&](const QStringList& more) {
        const QTemporaryDir phone(work.filePath("phone-XXXXXX"));
        return launch(app, QStringList{"--config", settings, "--data-dir", phone.path()} + more);
    };

    std::vector<double> appTimes, bareTimes, appMemory, bareMemory;
    for (int run = 0; run < kRuns; ++run) {
        // The two programs take turns, so that a machine that slows down midway affects both
        // medians alike.
        const Launched window = launch(bare, {});
        bareTimes.push_back(window.reportedAfter / 1e6);
        bareMemory.push_back(window.peakMemory / 1024);
        const Launched login = startApp({});
        appTimes.push_back(login.reportedAfter / 1e6);
        appMemory.push_back(login.peakMemory / 1024);
    }
    const double frames = startApp({"--idle", QString::number(kIdleMilliseconds)}).reportedNumber;

    std::fprintf(stderr, "start: login screen %.1f ms, %.1f MiB; bare window %.1f ms, %.1f MiB\n",
                 median(appTimes), median(appMemory), median(bareTimes), median(bareMemory));
    // A limit of 2 lets the app cost twice the bare window: 300 ms against 150 ms just passes.
    // Idle frames are a plain count, and a single one exceeds the limit of 0.
    return {{"start_time", median(appTimes) / median(bareTimes), 2},
            {"start_memory", median(appMemory) / median(bareMemory), 2},
            {"idle_frames", frames, 0}};
}

}  // namespace bench

// Measures what the app costs against a yardstick run beside it, and fails when a ratio passes its limit.
// It prints one line for each: "name value limit". scripts/bench builds and runs it.

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "measures.h"

namespace bench {

// Takes the samples by value, so sorting leaves the caller's order alone. There must be at least
// one sample, since an empty list has no middle to read.
double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const std::size_t middle = samples.size() / 2;
    // Of five samples this is the one at index 2; of four, the mean of those at 1 and 2.
    return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

double milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Each run is timed by itself, so one that the machine holds up hardly moves the result. `runs`
// must be at least 1, as the median needs a sample.
double medianMilliseconds(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    times.reserve(runs);
    for (int run = 0; run < runs; ++run) times.push_back(milliseconds(work));
    return median(times);
}

double processStatus(const char* key) {
    QFile status("/proc/self/status");
    if (!status.open(QFile::ReadOnly)) throw std::runtime_error("cannot read the process status");
    // The colon makes the whole name match, so that a key which begins another key does not find
    // that one's line.
    const QByteArray start = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line such as "VmRSS:   5120 kB" gives 5120: the padding is trimmed and the unit after
        // the space is dropped.
        if (line.startsWith(start)) return line.mid(start.size()).trimmed().split(' ').value(0).toDouble();
    }
    throw std::runtime_error(std::string("no ") + key + " in the process status");
}

}  // namespace bench

int main(int argc, char** argv) {
    // Set before the application object is built, because Qt picks its platform plugin then;
    // "offscreen" needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What is launched inherits both; a private runtime folder keeps Qt from warning about a missing one.
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    const QGuiApplication application(argc, argv);
    // The side of a memory measure that runs in a launched process. Its report goes to standard
    // output, where `launch` reads it, so errors go to standard error and the exit status tells of
    // failure.
    if (argc == 3 && QByteArray(argv[1]) == "--memory") {
        try {
            bench::reportMemory(argv[2]);
            return EXIT_SUCCESS;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "yumodo-bench --memory: %s\n", error.what());
            return EXIT_FAILURE;
        }
    }
    if (argc == 3 && QByteArray(argv[1]) == "--picture") {
        try {
            bench::reportPictureCost(QByteArray(argv[2]).toInt());
            return EXIT_SUCCESS;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "yumodo-bench --picture: %s\n", error.what());
            return EXIT_FAILURE;
        }
    }
    // Results are gathered first and printed after the last measure, so an exception in one also
    // drops the lines of those before it.
    std::vector<bench::Line> lines;
    try {
        const auto add = [&lines](const std::vector<bench::Line>& measured) {
            lines.insert(lines.end(), measured.begin(), measured.end());
        };
        // First, while this process is small: a launched program's peak memory counts this one's too.
        add(bench::measureMemory(QGuiApplication::applicationDirPath(),
                                 QGuiApplication::applicationFilePath()));
        add(bench::measureStart(QGuiApplication::applicationDirPath()));
        add(bench::measureWire());
        add(bench::measureScreens());
        add(bench::measureVideo());
        add(bench::measureServer(QGuiApplication::applicationDirPath()));
        add(bench::measurePictures(QGuiApplication::applicationFilePath()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "yumodo-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    bool withinLimits = true;
    for (const bench::Line& line : lines) {
        // The value is printed to three digits but compared in full: 1.3004 shows as 1.3 and still
        // fails a limit of 1.3.
        std::printf("%s %.3g %g\n", qPrintable(line.name), line.value, line.limit);
        // A value equal to its limit passes. The loop goes on after a failure, so every line is
        // printed.
        withinLimits = withinLimits && line.value <= line.limit;
    }
    return withinLimits ? EXIT_SUCCESS : EXIT_FAILURE;
}

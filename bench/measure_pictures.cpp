/*
 * Finds the most memory and the most processor time that decoding any one of a list of costly
 * pictures takes. `measurePictures` launches the program once for each index, and the child ends
 * up in `reportPictureCost`, whose printed line comes back through `launch`. Both sides index the
 * same list, so a number means the same picture in each.
 */
#include <sys/resource.h>

#include <QFile>
#include <cstdio>
#include <stdexcept>

#include "launch.h"
#include "measures.h"
#include "platform/media/picture_codec.h"
#include "support/platform/hostile_pictures.h"

// Each picture is decoded in a process of its own, the benchmark program started again with
// "--picture NUMBER", so that its peak is its own.
namespace bench {
namespace {

/// The box of a card in the feed.
constexpr QSize kBox{200, 200};
constexpr double kKiBPerMiB = 1024;

// User and system time of the whole process, so time spent waiting does not count.
double processorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Writing "5" makes Linux lower the recorded peak, VmHWM, to the memory resident now.
void forgetPeak() {
    QFile clear("/proc/self/clear_refs");
    if (!clear.open(QFile::WriteOnly) || clear.write("5") != 1)
        throw std::runtime_error("cannot reset the peak");
}

}  // namespace

void reportPictureCost(int number) {
    const auto& pictures = test::hostilePictures();
    if (number < 0 || number >= pictures.size()) throw std::runtime_error("no such picture");
    // Made before the peak is reset, so that building the file is not charged to decoding it.
    const QByteArray bytes = pictures[number].make();
    forgetPeak();
    const double before = processStatus("VmRSS");
    const double start = processorMilliseconds();
    // The callback fits the natural size into the box: 4000 by 3000 becomes 200 by 150.
    const platform::DecodedPicture decoded = platform::decodePicture(
        bytes, [](QSize natural) { return natural.scaled(kBox, Qt::KeepAspectRatio); });
    const double spent = processorMilliseconds() - start;
    std::printf("picture %.0f %.0f %d %d\n", processStatus("VmHWM") - before, spent, decoded.pixels.width(),
                decoded.pixels.height());
}

std::vector<Line> measurePictures(const QString& program) {
    double mostMemory = 0;
    double mostTime = 0;
    const auto& pictures = test::hostilePictures();
    for (int number = 0; number < pictures.size(); ++number) {
        const std::vector<double> cost =
            launch(program, {"--picture", QString::number(number)}).reportedNumbers;
        if (cost.size() != 4) throw std::runtime_error("a picture's cost came without its four figures");
        std::fprintf(stderr, "picture: %s, %.1f MiB, %.2f s, shown at %.0f by %.0f\n", pictures[number].name,
                     cost[0] / kKiBPerMiB, cost[1] / 1e3, cost[2], cost[3]);
        // The two maxima are kept apart and may come from different pictures.
        mostMemory = std::max(mostMemory, cost[0] / kKiBPerMiB);
        mostTime = std::max(mostTime, cost[1] / 1e3);
    }
    return {{"hostile_picture_memory", mostMemory, 64}, {"hostile_picture_seconds", mostTime, 2}};
}

}  // namespace bench

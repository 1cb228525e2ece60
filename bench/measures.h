#pragma once

#include <QString>
#include <functional>
#include <vector>

/// The benchmarks: each gives one or more lines of a value and the limit that it must not pass.
namespace bench {

struct Line {
    QString name;
    double value;
    double limit;
};

/// The middle of the samples; the mean of the two middle ones for an even count.
double median(std::vector<double> samples);
/// How long the work takes, in milliseconds.
double milliseconds(const std::function<void()>& work);
/// Runs the work `runs` times and answers the median of the times, in milliseconds.
double medianMilliseconds(int runs, const std::function<void()>& work);
/// The number in this line of /proc/self/status, such as "VmRSS" (resident memory, in kibibytes) or
/// "Threads".
double processStatus(const char* key);

/// Process start to the painted login screen, and peak memory, against a bare window; the frames that a
/// still login screen paints.
std::vector<Line> measureStart(const QString& programFolder);
/// Reading a reply of diary records from AMF3, against reading the same records from JSON.
std::vector<Line> measureWire();
/// A drag frame of the public feed against a full-frame copy, what a long feed costs against a short one, and
/// the memory that many task pages leave behind against that of a few.
std::vector<Line> measureScreens();
/// Resident memory after a journey through the app against a bare window, after dragging through a long feed
/// against a short one, and what each row of a record's comments costs and leaves behind. Each is measured
/// in a new process: `program` started again with "--memory NAME".
std::vector<Line> measureMemory(const QString& programFolder, const QString& program);
/// In such a process: runs the measure of that name and prints "memory KIBIBYTES...".
void reportMemory(const QString& name);
/// The memory that a played video leaves behind once its page is gone.
std::vector<Line> measureVideo();
/// How far thumbnails asked at once of a picture of many pixels raise the stand-in's process, in MiB; how
/// long a quick call waits beside the longest lists of comments.
std::vector<Line> measureServer(const QString& programFolder);

/// The most memory (in MiB) and processor time (in seconds) that decoding any one of the hostile pictures
/// of the tests for a box of the feed costs the app. Each is decoded in a new process: `program` started
/// again with "--picture NUMBER".
std::vector<Line> measurePictures(const QString& program);
/// In such a process: decodes that picture and prints "picture KIBIBYTES MILLISECONDS WIDTH HEIGHT".
void reportPictureCost(int number);

}  // namespace bench

#pragma once

#include <QtGlobal>
#include <span>
#include <vector>

namespace test {

/// The bytes that the process has allocated and not freed, the server's threads included, and the large
/// blocks that the allocator maps on their own, such as a picture's pixels. Freed memory that the sanitizer
/// keeps aside to catch late uses does not count.
double heapInUse();

/// Follows the memory in use through a long walk: the lowest reading of each minute, which what a screen
/// holds for a moment does not raise, after the first minutes, in which caches and tables fill.
class MemoryWatch {
public:
    static constexpr qint64 kWarmUpMs = 3 * 60'000;
    static constexpr qint64 kMinuteMs = 60'000;
    /// So many minutes after the warm-up make a trend.
    static constexpr int kLeastMinutes = 3;
    static constexpr double kLargestGrowthPerMinute = 256 * 1024;

    void sample(qint64 elapsedMs);
    bool hasTrend() const { return std::ssize(wholeMinutes()) >= kLeastMinutes; }
    /// The slope of the floors of the whole minutes, in bytes a minute, by least squares.
    double growthPerMinute() const;
    void print() const;

private:
    /// The minute under way has seen too little to say where its floor lies.
    std::span<const double> wholeMinutes() const;

    std::vector<double> floors_;
};

}  // namespace test

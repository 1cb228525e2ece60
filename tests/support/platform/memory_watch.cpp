#include "support/platform/memory_watch.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <numeric>

#if defined(__SANITIZE_ADDRESS__)
// Of the sanitizer's runtime.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace test {

double heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    // The pools hold the small blocks; each block past the mapping bound has a mapping of its own.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
#endif
}

void MemoryWatch::sample(qint64 elapsedMs) {
    if (elapsedMs < kWarmUpMs) return;
    const double reading = heapInUse();
    const auto minute = static_cast<std::size_t>((elapsedMs - kWarmUpMs) / kMinuteMs);
    if (minute >= floors_.size()) floors_.resize(minute + 1, reading);
    floors_[minute] = std::min(floors_[minute], reading);
}

double MemoryWatch::growthPerMinute() const {
    const std::span<const double> floors = wholeMinutes();
    const auto count = static_cast<double>(floors.size());
    const double meanMinute = (count - 1) / 2;
    const double meanFloor = std::accumulate(floors.begin(), floors.end(), 0.0) / count;
    double covariance = 0, variance = 0;
    for (std::size_t minute = 0; minute < floors.size(); ++minute) {
        const double offset = static_cast<double>(minute) - meanMinute;
        covariance += offset * (floors[minute] - meanFloor);
        variance += offset * offset;
    }
    return variance > 0 ? covariance / variance : 0;
}

void MemoryWatch::print() const {
    std::cout << "memory: " << heapInUse() / (1 << 20) << " MiB in use";
    if (hasTrend()) std::cout << ", " << growthPerMinute() / 1024 << " KiB a minute after the first minutes";
    std::cout << std::endl;
}

std::span<const double> MemoryWatch::wholeMinutes() const {
    return floors_.empty() ? std::span<const double>() : std::span(floors_).first(floors_.size() - 1);
}

}  // namespace test

/*
 * Reads the monotonic clock and reports its value as the moment of painting, just before the
 * process ends.
 */
#include "painted.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace bench {

std::int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

void reportPaintedAndExit() {
    std::printf("painted %lld\n", static_cast<long long>(monotonicNanoseconds()));
    // _Exit does not flush the stdio buffers, so without this a line written to a pipe would be
    // lost.
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace bench

#pragma once

#include <cstdint>

/// What a program that the start measure launches tells its launcher: when it painted, and how large it grew.
namespace bench {

/// Nanoseconds of the monotonic clock, which the launcher shares with what it launches.
std::int64_t monotonicNanoseconds();
/// Writes "painted NANOSECONDS" on standard output and ends the process at once, without tearing down.
[[noreturn]] void reportPaintedAndExit();

}  // namespace bench

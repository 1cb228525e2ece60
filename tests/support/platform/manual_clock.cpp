#include "support/platform/manual_clock.h"

#include <algorithm>
#include <utility>

namespace test {
namespace {

constexpr double kShortestIntervalMs = 1;
/// Sixty frames of 1000/60 ms must fit into a second, whichever way their sum rounds.
constexpr double kToleranceMs = 1e-6;

}  // namespace

ManualClock::~ManualClock() {
    // A tick may own a timer, which cancels itself as it goes.
    std::exchange(timers_, {}).clear();
}

int ManualClock::schedule(double intervalMs, std::function<void()> tick) {
    const double interval = std::max(kShortestIntervalMs, intervalMs);
    timers_.emplace(++lastId_, Entry{interval, elapsed_ + interval, std::move(tick)});
    return lastId_;
}

void ManualClock::advance(double milliseconds) {
    const double end = elapsed_ + milliseconds;
    while (!timers_.empty()) {
        Entry& next =
            std::ranges::min_element(timers_, {}, [](const auto& timer) { return timer.second.due; })->second;
        if (next.due > end + kToleranceMs) break;
        elapsed_ = next.due;
        next.due += next.interval;
        const auto tick = next.tick;
        tick();
    }
    elapsed_ = end;
}

}  // namespace test

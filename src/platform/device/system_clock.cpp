/*
 * Runs repeating ticks on Qt timers, one for each entry of a map keyed by id. Each firing arms the
 * timer again for the next due time and then runs the tick. Due times come from a monotonic clock,
 * so setting the system's date does not disturb them; `now` alone reads the date.
 */
#include "platform/device/system_clock.h"

#include <QDateTime>
#include <QTimerEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace platform {
namespace {

constexpr double kShortestIntervalMs = 1;
constexpr double kLongestIntervalMs = std::numeric_limits<int>::max() - 1;
constexpr double kNanosecondsPerMs = 1e6;

}  // namespace

SystemClock::SystemClock() {
    elapsed_.start();
}

SystemClock::~SystemClock() {
    // A tick may own a timer, which cancels itself as it goes.
    std::exchange(entries_, {}).clear();
}

double SystemClock::now() const {
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch());
}

int SystemClock::schedule(double intervalMs, std::function<void()> tick) {
    // Ids begin at 1, which leaves 0 free for `Timer` to mean not running.
    Entry& entry = entries_[++lastId_];
    // The argument order turns NaN into the shortest interval.
    entry.interval = std::min(kLongestIntervalMs, std::max(kShortestIntervalMs, intervalMs));
    entry.due = elapsedMs();
    entry.tick = std::move(tick);
    armForNextTick(entry);
    return lastId_;
}

void SystemClock::cancel(int id) {
    entries_.extract(id);
}

double SystemClock::elapsedMs() const {
    return static_cast<double>(elapsed_.nsecsElapsed()) / kNanosecondsPerMs;
}

// Due times advance by the exact interval while waits are rounded up, so errors do not add up: at
// 16.67 ms, waits of 17, 17 and 16 end at 50. A due time already past starts afresh from the
// present.
void SystemClock::armForNextTick(Entry& entry) {
    const double current = elapsedMs();
    entry.due += entry.interval;
    if (entry.due < current) entry.due = current + entry.interval;
    entry.timer.start(static_cast<int>(std::ceil(entry.due - current)), Qt::PreciseTimer, this);
}

void SystemClock::timerEvent(QTimerEvent* event) {
    const auto fired = std::ranges::find(entries_, event->timerId(),
                                         [](const auto& entry) { return entry.second.timer.timerId(); });
    if (fired == entries_.end()) return;
    armForNextTick(fired->second);
    // A copy, as the tick may cancel its own entry while it runs.
    const auto tick = fired->second.tick;
    tick();
}

}  // namespace platform

/*
 * Repeats a tick through the current host's clock, holding only the id that the clock gave, with 0
 * for none.
 */
#include "platform/device/timer.h"

#include "platform/device/clock.h"
#include "platform/device/host.h"
#include "platform/value/object.h"

namespace platform {

void Timer::start(double intervalMs, std::function<void()> tick) {
    stop();
    id_ = Host::current().clock().schedule(intervalMs, [tick = std::move(tick)] { runTurn(tick); });
}

void Timer::stop() {
    // Cleared first, so that a nested `stop` does nothing. The host may be gone before the timer.
    const int id = std::exchange(id_, 0);
    if (id != 0 && Host::exists()) Host::current().clock().cancel(id);
}

}  // namespace platform

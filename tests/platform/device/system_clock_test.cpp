/*
 * Runs two repeating timers on the real clock, one of which cancels itself in its first tick.
 */
#include "platform/device/system_clock.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "platform/device/timer.h"
#include "support/platform/test_host.h"

namespace platform {
namespace {

TEST(SystemClock, FramesNeverRunFastAndATickMayCancelItself) {
    test::TestHost host;
    SystemClock clock;
    QElapsedTimer elapsed;
    elapsed.start();

    int ticksOfTheCancelled = 0;
    // Reads id by reference, so the first tick must come after schedule has returned.
    const int id = clock.schedule(1, [&] {
        clock.cancel(id);
        ++ticksOfTheCancelled;
    });
    int frames = 0;
    clock.schedule(kFrameMs, [&] { ++frames; });
    host.waitUntil([&] { return frames >= 12; });

    EXPECT_GE(elapsed.elapsed(), 199);
    EXPECT_EQ(ticksOfTheCancelled, 1);
}

}  // namespace
}  // namespace platform

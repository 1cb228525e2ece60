#include "support/platform/memory_watch.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/value/object.h"

namespace test {
namespace {

/// The pixels of a picture of 256 by 256, a block that the allocator maps on its own.
constexpr std::size_t kPixels = 256 * 1024;
constexpr int kMinutes = 8;
constexpr qint64 kStepMs = 1000;

/// The trend of a walk of steered time, a step a second, in which each step shows a picture for a moment and
/// every `stepsBetweenLosses` steps one is lost.
double growthOfAWalk(int stepsBetweenLosses) {
    platform::keepMemoryLean();
    std::vector<std::unique_ptr<char[]>> lost;
    MemoryWatch watch;
    for (int step = 0; step < kMinutes * MemoryWatch::kMinuteMs / kStepMs; ++step) {
        auto shown = std::make_unique_for_overwrite<char[]>(kPixels);
        watch.sample(step * kStepMs);
        if (stepsBetweenLosses > 0 && step % stepsBetweenLosses == 0) lost.push_back(std::move(shown));
    }
    EXPECT_TRUE(watch.hasTrend());
    return watch.growthPerMinute();
}

TEST(MemoryWatch, PicturesThatAreLostRaiseTheTrendPastItsBound) {
    // Four pictures a minute, four times what the walk lets pass.
    EXPECT_GT(growthOfAWalk(15), 3 * MemoryWatch::kLargestGrowthPerMinute);
    EXPECT_LT(growthOfAWalk(0), MemoryWatch::kLargestGrowthPerMinute / 16) << "none is lost";
}

}  // namespace
}  // namespace test

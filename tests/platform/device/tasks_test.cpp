/*
 * Checks the task queue of the host: posted calls wait for the loop, background work runs on
 * another thread, and its result comes back on the loop's thread.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <thread>
#include <vector>

#include "support/platform/test_host.h"

namespace platform {
namespace {

TEST(Tasks, PostedCallsRunLaterAndInOrder) {
    test::TestHost host;
    std::vector<int> order;
    host.tasks().post([&] {
        order.push_back(1);
        // Posted from within a call, so it queues behind the 2 that was posted before the loop
        // ran.
        host.tasks().post([&] { order.push_back(3); });
    });
    host.tasks().post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    host.settle();
    EXPECT_EQ(order, (std::vector{1, 2, 3}));
}

TEST(Tasks, OnlyTheWorkLeavesTheLoopsThread) {
    test::TestHost host;
    std::thread::id worked;
    std::thread::id released;
    // The deleter runs even for a null pointer and records which thread drops the last owner. The
    // capture is moved so that the test keeps no owner itself.
    std::shared_ptr<void> capture(nullptr, [&](void*) { released = std::this_thread::get_id(); });
    host.tasks().runInBackground([] { return std::this_thread::get_id(); },
                                 [&, capture = std::move(capture)](std::thread::id id) { worked = id; });
    host.settle();
    EXPECT_NE(worked, std::thread::id());
    EXPECT_NE(worked, std::this_thread::get_id());
    EXPECT_EQ(released, std::this_thread::get_id());
}

TEST(Tasks, WorkThatThrowsIsLoggedAndNotReportedAsDone) {
    test::TestHost host;
    // The count may include earlier errors, so only the difference is checked.
    const int errors = caughtErrorCount();
    host.tasks().runInBackground([]() -> int { throw Error("broken"); }, [](int) { ADD_FAILURE(); });
    host.settle();
    EXPECT_EQ(caughtErrorCount(), errors + 1);
}

TEST(Tasks, TheEndOfTheHostFinishesWorkButCallsNothingBack) {
    bool worked = false;
    {
        test::TestHost host;
        host.tasks().post([] { ADD_FAILURE(); });
        host.tasks().runInBackground([&] { worked = true; }, [] { ADD_FAILURE(); });
    }
    // Gives any call still queued a chance to run and fail the test.
    QCoreApplication::processEvents();
    EXPECT_TRUE(worked);
}

}  // namespace
}  // namespace platform

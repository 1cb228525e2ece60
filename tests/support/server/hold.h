#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace test {

/// Holds threads of the stand-in at one of its hooks, so that a test sees what goes on beside them:
///
///     Hold hashing;
///     TestServer server({}, [&](standin::Options& options) { options.hooks.hashing = hashing.hook(); });
///     hashing.close();
///     ... a login, which stops at its hash; hashing.waitUntilHeld(); ... ; hashing.open();
///
/// It must outlive the server.
class Hold {
public:
    /// A held thread goes on by itself after this, so that a test that waits behind it fails rather than
    /// hangs. No test that passes comes near it.
    static constexpr std::chrono::seconds kLongestHold{60};

    ~Hold() { open(); }

    std::function<void()> hook();
    /// Holds the next `count` threads that come to the hook; the ones after them go on.
    void close(int count = 1);
    /// False when they did not come within `kLongestHold`.
    [[nodiscard]] bool waitUntilHeld(int count = 1);
    /// Whether every thread held so far is held still: not let go, nor gone on by itself.
    bool isHolding();
    void open();

private:
    void arrive();

    std::mutex mutex_;
    std::condition_variable changed_;
    int toHold_ = 0;
    int held_ = 0;
    bool isOpen_ = true;
    bool hasTimedOut_ = false;
};

}  // namespace test

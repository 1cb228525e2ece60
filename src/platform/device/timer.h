#pragma once

#include <functional>

namespace platform {

/// Scroll friction is reckoned per frame, so the rate is fixed rather than the display's.
inline constexpr double kFrameRate = 60;
inline constexpr double kFrameMs = 1000 / kFrameRate;

/// A repeating timer on the host's clock. Each tick is a turn; it stops when the timer is destructed.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    /// Starts afresh, also when it is running.
    void start(double intervalMs, std::function<void()> tick);
    /// Ticks once a frame.
    void startFrames(std::function<void()> tick) { start(kFrameMs, std::move(tick)); }
    void stop();
    bool isRunning() const { return id_ != 0; }

private:
    int id_ = 0;
};

}  // namespace platform

#pragma once

#include <functional>
#include <map>

#include "platform/device/clock.h"

namespace test {

/// A clock that stands still until the test steps it.
class ManualClock : public platform::Clock {
public:
    ~ManualClock() override;

    double now() const override { return start_ + elapsed_; }
    int schedule(double intervalMs, std::function<void()> tick) override;
    void cancel(int id) override { timers_.extract(id); }

    /// Lets time pass, firing each timer that falls due at its own moment.
    void advance(double milliseconds);
    /// Changes the time of day; the timers do not notice.
    void setNow(double epochMs) { start_ = epochMs - elapsed_; }
    int timerCount() const { return static_cast<int>(timers_.size()); }

private:
    struct Entry {
        double interval;
        double due;
        std::function<void()> tick;
    };

    std::map<int, Entry> timers_;
    int lastId_ = 0;
    double start_ = 0;
    double elapsed_ = 0;
};

}  // namespace test

#pragma once

#include <functional>

namespace platform {

/// The time of day and the source of every timer and frame tick. Tests put in one that they step by hand.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since 1970.
    virtual double now() const = 0;
    /// Calls `tick` every `intervalMs` until cancelled, which `tick` itself may do. Answers an id above 0.
    virtual int schedule(double intervalMs, std::function<void()> tick) = 0;
    virtual void cancel(int id) = 0;
};

}  // namespace platform

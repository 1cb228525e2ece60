/*
 * Parks threads at a hook until a test opens it. One condition variable serves both directions:
 * `arrive` tells the waiting test, and `open` tells the parked threads.
 */
#include "support/server/hold.h"

namespace test {

std::function<void()> Hold::hook() {
    return [this] { arrive(); };
}

void Hold::close(int count) {
    const std::lock_guard lock(mutex_);
    toHold_ = count;
    held_ = 0;
    isOpen_ = false;
    hasTimedOut_ = false;
}

bool Hold::waitUntilHeld(int count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kLongestHold, [&] { return held_ >= count; });
}

bool Hold::isHolding() {
    const std::lock_guard lock(mutex_);
    return !isOpen_ && !hasTimedOut_;
}

void Hold::open() {
    {
        const std::lock_guard lock(mutex_);
        isOpen_ = true;
    }
    changed_.notify_all();
}

void Hold::arrive() {
    std::unique_lock lock(mutex_);
    // After `close(2)`, a third thread finds `held_` at 2 and passes straight through.
    if (isOpen_ || held_ >= toHold_) return;
    ++held_;
    changed_.notify_all();
    if (!changed_.wait_for(lock, kLongestHold, [&] { return isOpen_; })) hasTimedOut_ = true;
}

}  // namespace test

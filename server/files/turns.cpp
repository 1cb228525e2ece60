/*
 * Books a place and memory under the owner's mutex, and gives both back when the scope ends.
 */
#include "server/files/turns.h"

namespace standin {

Turns::Turn::Turn(Turns& owner, qint64 cost) : owner_(owner), cost_(cost) {
    const bool isLight = cost_ <= owner_.reserve_;
    // With 4 places, 192 MiB and 12 in reserve, 13 MiB starts only beside at most 2 others.
    const int places = isLight || owner_.reserve_ == 0 ? owner_.mostAtOnce_ : owner_.mostAtOnce_ - 1;
    const qint64 room = isLight ? owner_.memory_ : owner_.largest();
    std::unique_lock lock(owner_.mutex_);
    isTaken_ = owner_.ended_.wait_for(
        lock, owner_.longestWait_, [&] { return owner_.running_ < places && owner_.used_ + cost_ <= room; });
    if (!isTaken_) return;
    ++owner_.running_;
    owner_.used_ += cost_;
}

Turns::Turn::~Turn() {
    if (!isTaken_) return;
    {
        const std::lock_guard lock(owner_.mutex_);
        --owner_.running_;
        owner_.used_ -= cost_;
    }
    // Wakes all, as the room may fit one waiter and not another.
    owner_.ended_.notify_all();
}

}  // namespace standin

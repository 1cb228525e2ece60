#include "server/files/turns.h"

namespace standin {

Turns::Turn::Turn(Turns& owner, qint64 cost) : owner_(owner), cost_(cost) {
    std::unique_lock lock(owner_.mutex_);
    isTaken_ = owner_.ended_.wait_for(lock, owner_.longestWait_, [&] {
        return owner_.running_ < owner_.mostAtOnce_ && owner_.used_ + cost_ <= owner_.memory_;
    });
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
    owner_.ended_.notify_all();
}

}  // namespace standin

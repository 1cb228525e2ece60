#include "server/files/gate.h"

namespace standin {

Gate::Pass::Pass(Gate& gate, qint64 cost) : gate_(gate), cost_(cost) {
    const bool isLight = cost_ <= gate_.reserve_;
    const int places = isLight || gate_.reserve_ == 0 ? gate_.mostAtOnce_ : gate_.mostAtOnce_ - 1;
    const qint64 room = isLight ? gate_.budget_ : gate_.largest();
    std::unique_lock lock(gate_.mutex_);
    isAdmitted_ = gate_.left_.wait_for(lock, gate_.longestWait_,
                                       [&] { return gate_.inside_ < places && gate_.used_ + cost_ <= room; });
    if (!isAdmitted_) return;
    ++gate_.inside_;
    gate_.used_ += cost_;
}

Gate::Pass::~Pass() {
    if (!isAdmitted_) return;
    {
        const std::lock_guard lock(gate_.mutex_);
        --gate_.inside_;
        gate_.used_ -= cost_;
    }
    gate_.left_.notify_all();
}

}  // namespace standin

#pragma once

#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace standin {

/// Lets so many pieces of work run at once, which together may take so much memory. Each waits a while for
/// room and is refused after that, since a connection holds a thread while it waits. Light work, which takes
/// no more than the reserve, finds a place beside any number of heavy pieces: they leave the last place and
/// the reserve's memory to it.
class Turns {
public:
    Turns(int mostAtOnce, qint64 memory, std::chrono::milliseconds longestWait, qint64 reserve = 0)
        : mostAtOnce_(mostAtOnce), memory_(memory), longestWait_(longestWait), reserve_(reserve) {}

    /// What one piece of work may take at most.
    qint64 largest() const { return memory_ - reserve_; }

    /// The room of one piece of work, from when it is taken to the end of its scope.
    class Turn {
    public:
        Turn(Turns& owner, qint64 cost);
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn();

        /// False when the others left no room in time.
        bool isTaken() const { return isTaken_; }

    private:
        Turns& owner_;
        qint64 cost_;
        bool isTaken_ = false;
    };

private:
    const int mostAtOnce_;
    const qint64 memory_;
    const std::chrono::milliseconds longestWait_;
    const qint64 reserve_;
    std::mutex mutex_;
    std::condition_variable ended_;
    qint64 used_ = 0;
    int running_ = 0;
};

}  // namespace standin

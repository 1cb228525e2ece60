#pragma once

#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace standin {

/// Lets so many pieces of work in at once, which together may take so much memory: the gate's budget. Each
/// waits a while to be let in and is refused after that, since a connection holds a thread while it waits.
/// Light work, which takes no more than the reserve, finds a place beside any number of heavy pieces: they
/// leave the last place and the reserve's memory to it.
class Gate {
public:
    Gate(int mostAtOnce, qint64 budget, std::chrono::milliseconds longestWait, qint64 reserve = 0)
        : mostAtOnce_(mostAtOnce), budget_(budget), longestWait_(longestWait), reserve_(reserve) {}

    /// What one piece of work may take at most.
    qint64 largest() const { return budget_ - reserve_; }

    /// The room of one piece of work inside the gate, from when it is let in to the end of its scope.
    class Pass {
    public:
        Pass(Gate& gate, qint64 cost);
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass();

        /// False when the others left no room in time.
        bool isAdmitted() const { return isAdmitted_; }

    private:
        Gate& gate_;
        qint64 cost_;
        bool isAdmitted_ = false;
    };

private:
    const int mostAtOnce_;
    const qint64 budget_;
    const std::chrono::milliseconds longestWait_;
    const qint64 reserve_;
    std::mutex mutex_;
    std::condition_variable left_;
    qint64 used_ = 0;
    int inside_ = 0;
};

}  // namespace standin

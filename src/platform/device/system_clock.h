#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <map>

#include "platform/device/clock.h"

namespace platform {

/// The real time. A timer keeps to its interval on average, also one with a fraction such as a frame's; ticks
/// that the event loop was too busy for are skipped, not made up.
class SystemClock : public Clock, private QObject {
public:
    SystemClock();
    ~SystemClock() override;

    double now() const override;
    int schedule(double intervalMs, std::function<void()> tick) override;
    void cancel(int id) override;

private:
    struct Entry {
        double interval = 0;
        double due = 0;
        std::function<void()> tick;
        QBasicTimer timer;
    };

    double elapsedMs() const;
    void armForNextTick(Entry& entry);
    void timerEvent(QTimerEvent* event) override;

    QElapsedTimer elapsed_;
    std::map<int, Entry> entries_;
    int lastId_ = 0;
};

}  // namespace platform

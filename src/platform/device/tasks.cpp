/*
 * Keeps callbacks in a map on the loop's thread and sends only their ids through Qt's event queue.
 * When an id arrives, `finish` takes its callback out and runs it as a turn. An id whose callback
 * was dropped finds nothing to run.
 */
#include "platform/device/tasks.h"

#include <QObject>
#include <QThreadPool>

#include "platform/value/object.h"

namespace platform {

Tasks::Tasks() : receiver_(std::make_unique<QObject>()), pool_(std::make_unique<QThreadPool>()) {}

Tasks::~Tasks() {
    cancelAll();
}

void Tasks::cancelAll() {
    // Workers use `this`, so they must end before it can go.
    pool_->waitForDone();
    // What a dropped call holds may post again while it goes.
    while (!waiting_.empty()) std::exchange(waiting_, {}).clear();
}

void Tasks::post(std::function<void()> call) {
    const long long id = keep(std::move(call));
    QMetaObject::invokeMethod(
        receiver_.get(), [this, id] { finish(id, nullptr); }, Qt::QueuedConnection);
}

void Tasks::start(std::function<void()> work, std::function<void()> done) {
    // `keep` runs here on the caller's thread, not in the worker, so the map needs no lock.
    pool_->start([this, id = keep(std::move(done)), work = std::move(work)] {
        std::exception_ptr error;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        QMetaObject::invokeMethod(
            receiver_.get(), [this, id, error] { finish(id, error); }, Qt::QueuedConnection);
    });
}

long long Tasks::keep(std::function<void()> call) {
    waiting_.emplace(++lastId_, std::move(call));
    return lastId_;
}

void Tasks::finish(long long id, const std::exception_ptr& error) {
    runTurn([&] {
        // Taken out before it runs, and also after an error, so that it no longer counts as
        // pending.
        const auto call = waiting_.extract(id);
        if (error) std::rethrow_exception(error);
        if (call && call.mapped()) call.mapped()();
    });
}

}  // namespace platform

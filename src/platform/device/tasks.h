#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class QObject;
class QThreadPool;

namespace platform {

/// Work that finishes in a later turn of the event loop. Nothing is called back once this is gone.
class Tasks {
public:
    /// Counts as pending work for as long as it lives, which must not be longer than its `Tasks`.
    class Ticket {
    public:
        explicit Ticket(Tasks& tasks) : tasks_(tasks) { ++tasks_.tickets_; }
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        ~Ticket() { --tasks_.tickets_; }

    private:
        Tasks& tasks_;
    };

    Tasks();
    Tasks(const Tasks&) = delete;
    Tasks& operator=(const Tasks&) = delete;
    ~Tasks();

    /// Runs `call` in a later turn. Calls run in the order in which they were posted.
    void post(std::function<void()> call);

    /// Runs `work` on another thread, then `done` with its result, if any, in a turn of the event loop.
    /// `work` must neither hold nor touch a `Value` or an `Object`; `done` may, as it never leaves the loop.
    /// When `work` throws, the error is logged and `done` does not run.
    template <class Work, class Done>
    void runInBackground(Work work, Done done) {
        using Result = std::invoke_result_t<Work&>;
        if constexpr (std::is_void_v<Result>) {
            start(std::move(work), std::move(done));
        } else {
            auto result = std::make_shared<std::optional<Result>>();
            start([result, work = std::move(work)]() mutable { result->emplace(work()); },
                  [result, done = std::move(done)]() mutable { done(std::move(**result)); });
        }
    }

    /// Drops every callback. Background work is waited for, so that a file being written is finished.
    void cancelAll();

    /// Posted calls, background work and tickets that are not finished yet.
    int pendingCount() const { return static_cast<int>(waiting_.size()) + tickets_; }

private:
    void start(std::function<void()> work, std::function<void()> done);
    long long keep(std::function<void()> call);
    void finish(long long id, const std::exception_ptr& error);

    std::map<long long, std::function<void()>> waiting_;
    long long lastId_ = 0;
    int tickets_ = 0;
    /// Receives the queued calls on the loop's thread, and takes the undelivered ones with it.
    std::unique_ptr<QObject> receiver_;
    std::unique_ptr<QThreadPool> pool_;
};

}  // namespace platform

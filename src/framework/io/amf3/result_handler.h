#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

#include "framework/types.h"

namespace kelo {

/// Takes the result of a remote call. Any callable of one `Value` converts to it; an empty one does nothing.
///
/// It can also carry a callback for the end of the call, whatever its outcome. Unlike an error callback, that
/// leaves the standard messages in place, and it passes through a service's plain result parameter:
///
///     loading_ = true;
///     DiaryService::loadPublicDiary(ResultHandler(guard(this, [this](const Value& diaries) { ... }))
///                                       .finally(guard(this, [this] { loading_ = false; })));
class ResultHandler {
public:
    using Callback = std::function<void(const Value&)>;

    ResultHandler() = default;
    ResultHandler(std::nullptr_t) {}
    template <class Callable>
    requires(!std::same_as<Callable, ResultHandler> && std::invocable<Callable&, const Value&>)
        ResultHandler(Callable onResult)
        : onResult_(std::move(onResult)) {}

    /// This handler, with `onFinished` run last after a result, an error, an empty reply or a lost
    /// connection.
    [[nodiscard]] ResultHandler finally(std::function<void()> onFinished) const;
    /// For a service that works on the result before it hands it on: `onResult` takes this handler's place,
    /// and its `finally` callback is kept.
    [[nodiscard]] ResultHandler wrappedIn(Callback onResult) const;

    explicit operator bool() const { return onResult_ != nullptr; }
    void operator()(const Value& result) const;
    /// Runs the `finally` callback. The call does this; a service only when it answers without a call.
    void finish() const;

private:
    Callback onResult_;
    std::function<void()> onFinished_;
};

/// Takes the text of an error reply, in place of the standard message.
using ErrorHandler = std::function<void(const QString&)>;

}  // namespace kelo

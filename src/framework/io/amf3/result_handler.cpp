/*
 * Builds changed copies of a result handler, so that the one a caller holds stays as it was, and
 * runs a callback only if it is set.
 */
#include "framework/io/amf3/result_handler.h"

namespace kelo {

ResultHandler ResultHandler::finally(std::function<void()> onFinished) const {
    ResultHandler handler = *this;
    // Holds a copy of the whole earlier handler, so chained callbacks run in the order they were
    // added.
    handler.onFinished_ = [earlier = *this, onFinished = std::move(onFinished)] {
        earlier.finish();
        if (onFinished) onFinished();
    };
    return handler;
}

ResultHandler ResultHandler::wrappedIn(Callback onResult) const {
    ResultHandler handler = *this;
    handler.onResult_ = std::move(onResult);
    return handler;
}

void ResultHandler::operator()(const Value& result) const {
    if (onResult_) onResult_(result);
}

void ResultHandler::finish() const {
    if (onFinished_) onFinished_();
}

}  // namespace kelo

/*
 * Runs a callback through its type-erased body, after filling up the argument list to the declared
 * parameter count.
 */
#include "platform/value/function.h"

#include <vector>

namespace platform {

Value Function::call(std::initializer_list<Value> arguments) const {
    return apply({arguments.begin(), arguments.size()});
}

Value Function::apply(std::span<const Value> arguments) const {
    // Keeps the body alive if the callback replaces or destroys this function; no member is read
    // once the body runs.
    const std::shared_ptr<const Body> body = body_;
    if (!body) return nullptr;
    if (std::ssize(arguments) >= parameterCount_) return (*body)(arguments.data());

    std::vector<Value> padded(arguments.begin(), arguments.end());
    // The body reads `parameterCount_` entries unchecked.
    padded.resize(parameterCount_);
    return (*body)(padded.data());
}

void Function::assign(int parameterCount, Body body) {
    parameterCount_ = parameterCount;
    body_ = std::make_shared<const Body>(std::move(body));
}

void Function::refuseArgument() {
    throw Error("a callback was given an object of another class than it declares");
}

}  // namespace platform

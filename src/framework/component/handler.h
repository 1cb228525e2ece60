#pragma once

#include "framework/types.h"

namespace kelo {

/// What an event property holds: nothing, a function, a text "class.path.member" that names a static
/// function, or a text without a point that names a method of the component itself.
///
/// A function is given as many of (component, second, third) as it declares; see `executeEvent`:
///
///     button.setClick([this] { save(); });
///     button.setClick([](Label& tapped, PointerEvent& event) { event.stopPropagation(); });
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}
    Handler(const char* name) : value_(name) {}
    Handler(const QString& name) : value_(name) {}
    Handler(const Function& function) : value_(function) {}
    template <platform::PlainCallable Callable>
    Handler(Callable callable) : value_(Function(std::move(callable))) {}

    static Handler fromValue(const Value& value) {
        return value.isText() ? Handler(value.toString()) : value.toFunction();
    }
    const Value& toValue() const { return value_; }

    explicit operator bool() const { return !value_.isBlank(); }

private:
    Value value_ = nullptr;
};

}  // namespace kelo

#pragma once

#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/value/convert.h"

namespace platform {

/// A lambda or a function pointer with declared, not `auto`, parameters.
template <class T>
concept PlainCallable = std::is_function_v<std::remove_pointer_t<T>> || requires {
    &T::operator();
};

/// A callback that knows how many parameters it declares, and is given only that many arguments.
///
/// Its parameters may be of any type that `fromValue` knows, or references to objects:
///
///     Function f = [](Label& label, bool pulledDown) { ... };
///     f.call({label, true, "not passed"});
class Function {
public:
    Function() = default;
    Function(std::nullptr_t) {}
    template <PlainCallable Callable>
    Function(Callable callable) {
        using Signature = decltype(std::function{callable});
        wrap(std::move(callable), static_cast<Signature*>(nullptr));
    }

    static Function fromValue(const Value& value) { return value.toFunction(); }

    explicit operator bool() const { return body_ != nullptr; }
    int parameterCount() const { return parameterCount_; }

    /// Surplus arguments are dropped and missing ones are absent. An empty function, or one that returns
    /// nothing, answers null. The function may be replaced or destroyed while it runs.
    Value call(std::initializer_list<Value> arguments = {}) const;
    Value apply(std::span<const Value> arguments) const;

    const void* identity() const { return body_.get(); }

private:
    using Body = std::function<Value(const Value* arguments)>;

    template <class Parameter>
    static decltype(auto) argument(const Value& value) {
        using Type = std::remove_cvref_t<Parameter>;
        if constexpr (std::derived_from<Type, Object>) {
            auto* object = value.as<Type>();
            if (!object) refuseArgument();
            return *object;
        } else {
            return platform::fromValue<Type>(value);
        }
    }

    template <class Result, class... Parameters, class Callable, std::size_t... Index>
    static Value invoke(Callable& callable, [[maybe_unused]] const Value* arguments,
                        std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            callable(argument<Parameters>(arguments[Index])...);
            return nullptr;
        } else {
            return toValue(callable(argument<Parameters>(arguments[Index])...));
        }
    }

    template <class Callable, class Result, class... Parameters>
    void wrap(Callable callable, std::function<Result(Parameters...)>* /*signature*/) {
        if constexpr (std::is_constructible_v<bool, Callable> && !std::is_empty_v<Callable>) {
            if (!callable) return;
        }
        assign(sizeof...(Parameters), [callable = std::move(callable)](const Value* arguments) mutable {
            return invoke<Result, Parameters...>(callable, arguments,
                                                 std::index_sequence_for<Parameters...>());
        });
    }

    void assign(int parameterCount, Body body);
    [[noreturn]] static void refuseArgument();

    std::shared_ptr<const Body> body_;
    int parameterCount_ = 0;
};

}  // namespace platform

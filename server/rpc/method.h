#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/value/convert.h"
#include "server/rpc/call.h"

namespace standin {

/// Reads what a client sent as a `T`, or refuses the call. An `std::optional<T>` also takes null.
template <class T>
T checked(const Value& value) {
    static_assert(platform::detail::isOptional<T>, "not a type that a client can send");
    return value.isNull() ? T() : T(checked<typename T::value_type>(value));
}

/// A whole number of 32 bits, or the text of one.
template <>
int checked<int>(const Value& value);
/// A finite number, or the text of one.
template <>
double checked<double>(const Value& value);
template <>
bool checked<bool>(const Value& value);
/// A text or a number; null reads as the empty text.
template <>
QString checked<QString>(const Value& value);
/// A date, or a text that `parseDate` reads.
template <>
QDateTime checked<QDateTime>(const Value& value);
template <>
Record checked<Record>(const Value& value);
/// An array or a list.
template <>
Array checked<Array>(const Value& value);
/// Anything.
template <>
Value checked<Value>(const Value& value);

/// A remote method, made from a function whose parameters after the `Call` are the method's arguments:
///
///     bool setUserDefaultBaby(Call& call, int userId, int babyId);
///
/// A call with another number of arguments, or one that `checked` does not take, is refused. The result is
/// anything that converts to a `Value`; `void` answers null.
class Method {
public:
    template <class Result, class... Arguments>
    Method(Result (*function)(Call&, Arguments...))
        : argumentCount_(sizeof...(Arguments)), body_([function](Call& call, const Array& arguments) {
              return invoke(function, call, arguments, std::index_sequence_for<Arguments...>());
          }) {}

    int argumentCount() const { return argumentCount_; }
    Value operator()(Call& call, const Array& arguments) const { return body_(call, arguments); }

private:
    template <class Result, class... Arguments, std::size_t... Index>
    static Value invoke(Result (*function)(Call&, Arguments...), Call& call,
                        [[maybe_unused]] const Array& arguments, std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            function(call, checked<std::remove_cvref_t<Arguments>>(arguments[Index])...);
            return nullptr;
        } else {
            return function(call, checked<std::remove_cvref_t<Arguments>>(arguments[Index])...);
        }
    }

    int argumentCount_;
    std::function<Value(Call&, const Array&)> body_;
};

}  // namespace standin

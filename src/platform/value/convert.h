#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "platform/value/number.h"
#include "platform/value/value.h"

// Conversions between real types and `Value`, used where typed code is reached by name or through a handler.
namespace platform {

/// One name of an enumerator. An enumeration takes part in conversions by declaring, beside itself,
/// `std::span<const EnumName<E>> enumNames(E)`. A text that is none of the names reads as the first one.
template <class Enum>
struct EnumName {
    Enum value;
    const char* name;
};

namespace detail {

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

template <class T>
concept ObjectPointer = std::is_pointer_v<T> && std::derived_from<std::remove_pointer_t<T>, Object>;

}  // namespace detail

/// Reads a value as a `T`. A class joins in with a static `fromValue`, or by being constructible from a
/// value.
template <class T>
T fromValue(const Value& value) {
    if constexpr (std::same_as<T, bool>) {
        return value.toBool();
    } else if constexpr (std::same_as<T, std::uint32_t>) {
        return toUint32(value.toNumber());
    } else if constexpr (std::integral<T>) {
        return value.toInt();
    } else if constexpr (std::floating_point<T>) {
        return value.toNumber();
    } else if constexpr (std::same_as<T, QString>) {
        return value.toString();
    } else if constexpr (std::same_as<T, QByteArray>) {
        return value.toBytes();
    } else if constexpr (std::same_as<T, QDateTime>) {
        return value.toDate();
    } else if constexpr (std::same_as<T, Record>) {
        return value.toRecord();
    } else if constexpr (std::same_as<T, Array>) {
        return value.toArray();
    } else if constexpr (std::derived_from<T, List>) {
        return T(value.toList());
    } else if constexpr (detail::ObjectPointer<T>) {
        return value.as<std::remove_pointer_t<T>>();
    } else if constexpr (detail::isOptional<T>) {
        return value.isNull() ? T() : T(fromValue<typename T::value_type>(value));
    } else if constexpr (std::is_enum_v<T>) {
        for (const auto& entry : enumNames(T{})) {
            if (value.toString() == entry.name) return entry.value;
        }
        return enumNames(T{}).front().value;
    } else if constexpr (requires { T::fromValue(value); }) {
        return T::fromValue(value);
    } else {
        return T(value);
    }
}

/// The reverse of `fromValue`. A class joins in with a member `toValue`, or by converting to a value.
template <class T>
Value toValue(T&& thing) {
    using Type = std::remove_cvref_t<T>;
    if constexpr (detail::ObjectPointer<Type>) {
        return thing ? Value(*thing) : Value(nullptr);
    } else if constexpr (detail::isOptional<Type>) {
        return thing ? toValue(*thing) : Value(nullptr);
    } else if constexpr (std::is_enum_v<Type>) {
        for (const auto& entry : enumNames(thing)) {
            if (entry.value == thing) return entry.name;
        }
        return nullptr;
    } else if constexpr (requires { thing.toValue(); }) {
        return thing.toValue();
    } else {
        return Value(std::forward<T>(thing));
    }
}

}  // namespace platform

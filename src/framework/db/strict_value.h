#pragma once

#include <QString>
#include <optional>

#include "framework/types.h"

// Readings of a value that, unlike its own conversions, take one kind only.
namespace kelo {

inline std::optional<QString> textOrNull(const Value& value) {
    return value.isText() ? std::optional(value.toString()) : std::nullopt;
}

/// A whole number in the 32-bit signed range, whichever way it came over the wire.
inline bool isInt32(const Value& value) {
    return value.isNumber() && value.toNumber() == value.toInt();
}

inline bool isTrue(const Value& value) {
    return value.isBoolean() && value.toBool();
}

inline Value nullIfAbsent(const Value& value) {
    return value.isAbsent() ? nullptr : value;
}

}  // namespace kelo

#pragma once

#include <QString>
#include <optional>

#include "platform/value/value.h"

// JSON that keeps the order of keys and takes a bare number, text, Boolean or null as a whole document.
namespace platform::json {

/// Gives nothing when the text is not JSON, or nests absurdly deep.
std::optional<Value> parse(const QString& text);

/// Writes without blanks, and escapes a half of a character beyond 16 bits that stands alone, so that the
/// text reads back the same after it has been stored as UTF-8. A list is written as an array, and dates and
/// bytes as their text. What has no JSON form (absent, a function, an object) is left out of a record and is
/// null elsewhere, as are NaN, the infinities and a collection inside itself.
QString stringify(const Value& value);

}  // namespace platform::json

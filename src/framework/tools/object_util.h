#pragma once

#include <QString>

#include "framework/array_list.h"
#include "framework/types.h"

namespace kelo {

/// Copies and merges values, and converts between values and texts by the designer's Chinese type names.
class ObjectUtil {
public:
    /// A new list of the eight type names.
    static ArrayList types();
    /// Reads a value, usually a text, as the named type. An unknown type and malformed JSON show a message,
    /// which names the value by `key`, and give null.
    static Value getValueByType(const QString& type, const Value& value, const QString& key = {});
    /// A record of `type`, the value's type name, and `value`, the value as the designer shows it.
    static Record getTypeAndValueString(const Value& value);

    /// Copies every member of `source` into `target`; `putAll2` only those that `target` lacks.
    static void putAll(const Value& target, const Value& source);
    static void putAll2(const Value& target, const Value& source);
    /// Copies arrays, lists, records and `Copyable` objects, and shares the rest. There must be no cycle.
    static Value deepCopy(const Value& value);
    /// The member, or null. A text, a number or a Boolean stands for any member of itself.
    static Value getField(const Value& value, const QString& field);
};

}  // namespace kelo

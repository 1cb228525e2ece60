#pragma once

#include <QString>
#include <vector>

#include "framework/types.h"

namespace kelo {

/// The array functions that `ArrayList` stands on. Each takes an array or a list; any other value, null
/// included, has no items and is left alone. A negative position counts from the end.
class ArrayUtil {
public:
    /// The array behind the value, shared with it; a new empty one when there is none.
    static Array toArray(const Value& obj);
    static Array vectorToArray(const std::vector<Value>& vector);
    /// The first position of a strictly equal item, or -1.
    static int getItemIndex(const Value& item, const Value& source, int fromIndex = 0);
    /// Whether the first items are loosely equal to those of `prefix`. A null prefix always fits.
    static bool startWith(const Value& array, const Value& prefix);
    /// The items from `startIndex` up to, but without, `endIndex`; none when `endIndex` is 0 or below.
    static Array subarray(const Value& array, int startIndex, int endIndex);
    /// As `subarray`, but the items are cut out.
    static Array subarray2(const Value& array, int startIndex, int endIndex);
    /// Removes one strictly equal item for each of `items`.
    static void removeAll(const Value& array, const Value& items);
    /// Null items are spelt out. A null array gives the null text.
    static QString toString(const Value& array, const QString& separator);
    /// `toIndex` is counted after the item has been taken out.
    static void moveElement(const Value& array, int fromIndex, int toIndex);
    static void pushAll(const Value& array, const Value& items);
    static void insert(const Value& array, int index, const std::vector<Value>& items);
    /// The first position of an item whose member `pro` is loosely equal to `searchElement`, or -1.
    static int indexOfByPro(const Value& array, const QString& pro, const Value& searchElement,
                            int fromIndex = 0);
    /// The values of one member, over the items that have it.
    static Array valuesOfField(const Value& array, const QString& field);
    static Array copy(const Value& array);
};

}  // namespace kelo

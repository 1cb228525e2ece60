/*
 * Implements searching, cutting and inserting on the array behind a value. That array is shared
 * with the caller, so edits through `subarray2` and `insert` show in the value passed in, and the
 * other changing functions are built on these two. Positions go through `placeOf`, which keeps
 * them inside the array.
 */
#include "framework/tools/array_util.h"

#include <algorithm>

namespace kelo {
namespace {

/// The place that an index stands for, from the beginning of the array to its end.
std::vector<Value>::iterator placeOf(const Array& array, int index) {
    // With five items, -1 gives position 4, -9 gives 0 and 9 gives the end.
    return array.begin() + std::clamp(index < 0 ? array.size() + index : index, 0, array.size());
}

template <class Predicate>
int findIndex(const Array& array, int fromIndex, Predicate matches) {
    const auto found = std::find_if(placeOf(array, fromIndex), array.end(), matches);
    // The position counts from the beginning of the array, not from `fromIndex`.
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

}  // namespace

Array ArrayUtil::toArray(const Value& obj) {
    return obj.toArray();
}

Array ArrayUtil::vectorToArray(const std::vector<Value>& vector) {
    return Array(vector);
}

int ArrayUtil::getItemIndex(const Value& item, const Value& source, int fromIndex) {
    return findIndex(source.toArray(), fromIndex, [&](const Value& other) { return other == item; });
}

bool ArrayUtil::startWith(const Value& array, const Value& prefix) {
    if (prefix.isNull()) return true;
    // The size check must come first: the comparison below reads as many items from the array as
    // the prefix has.
    if (array.isNull() || array.size() < prefix.size()) return false;
    const Array wanted = prefix.toArray();
    const Array items = array.toArray();
    return std::equal(wanted.begin(), wanted.end(), items.begin(),
                      [](const Value& a, const Value& b) { return a.looselyEquals(b); });
}

Array ArrayUtil::subarray(const Value& array, int startIndex, int endIndex) {
    const Array items = array.toArray();
    const auto first = placeOf(items, startIndex);
    // An end below 0 is raised to 0 rather than counted from the end, and an end before the start
    // is moved up to it, so the range is never reversed. With five items, -3 and 4 give positions
    // 2 and 3.
    const auto last = std::max(first, placeOf(items, std::max(endIndex, 0)));
    return Array(std::vector<Value>(first, last));
}

Array ArrayUtil::subarray2(const Value& array, int startIndex, int endIndex) {
    Array cut = subarray(array, startIndex, endIndex);
    const Array items = array.toArray();
    const auto first = placeOf(items, startIndex);
    // The copy left the array as it was, so the same start and the number of copied items mark
    // exactly what to erase.
    items.items().erase(first, first + cut.size());
    return cut;
}

void ArrayUtil::removeAll(const Value& array, const Value& items) {
    for (const Value& item : items.items()) {
        // Only the first match goes: removing [1] from [1, 1, 2] leaves [1, 2].
        if (const int index = getItemIndex(item, array); index >= 0) subarray2(array, index, index + 1);
    }
}

QString ArrayUtil::toString(const Value& array, const QString& separator) {
    if (array.isNull()) return {};
    QStringList texts;
    for (const Value& item : array.toArray()) texts.append(item.textForm());
    // An empty array gives an empty text that is not null, unlike the answer for a null array.
    return texts.isEmpty() ? "" : texts.join(separator);
}

void ArrayUtil::moveElement(const Value& array, int fromIndex, int toIndex) {
    if (fromIndex == toIndex || fromIndex < 0 || fromIndex >= array.size() || toIndex > array.size()) return;
    const Array moved = subarray2(array, fromIndex, fromIndex + 1);
    // Moving position 0 of [a, b, c, d] to 2 first leaves [b, c, d], then gives [b, c, a, d].
    insert(array, toIndex, moved.items());
}

void ArrayUtil::pushAll(const Value& array, const Value& items) {
    insert(array, array.size(), items.items());
}

void ArrayUtil::insert(const Value& array, int index, const std::vector<Value>& items) {
    const Array target = array.toArray();
    target.items().insert(placeOf(target, index), items.begin(), items.end());
}

int ArrayUtil::indexOfByPro(const Value& array, const QString& pro, const Value& searchElement,
                            int fromIndex) {
    return findIndex(array.toArray(), fromIndex, [&](const Value& item) {
        // An item that lacks the member never matches, even when the value sought is null.
        return item.has(pro) && item[pro].looselyEquals(searchElement);
    });
}

Array ArrayUtil::valuesOfField(const Value& array, const QString& field) {
    Array values;
    for (const Value& item : array.toArray()) {
        if (item.has(field)) values.append(item[field]);
    }
    return values;
}

Array ArrayUtil::copy(const Value& array) {
    return Array(array.items());
}

}  // namespace kelo

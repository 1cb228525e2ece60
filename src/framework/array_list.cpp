/*
 * Implements the list as a thin layer over the array that `source()` gives, leaving most
 * searching, sorting and cutting to `ArrayUtil`, `Sort` and `MathUtil`. Most changes are made in
 * that array itself, so other lists over the same array see them. `removeAll` and `readExternal`
 * put another array in its place instead, which parts this list from those that share the old one.
 * Index checks go through `holdsIndex`, and a failed search yields -1, which `getItemAt` turns
 * into null.
 */
#include "framework/array_list.h"

#include <algorithm>

#include "framework/tools/array_util.h"
#include "framework/tools/math_util.h"
#include "framework/tools/sort.h"
#include "platform/amf3/amf3.h"

namespace kelo {

int ArrayList::length() const {
    return source().size();
}

void ArrayList::setLength(int length) const {
    // A negative length empties the list; passed on to `resize`, it would turn into a huge
    // unsigned size.
    items().resize(std::max(length, 0));
}

Value ArrayList::getItemAt(int index) const {
    return holdsIndex(index) ? items()[index] : nullptr;
}

void ArrayList::setItemAt(Value item, int index) const {
    // A negative index is ignored here, while `addItemAt` counts it from the end.
    if (index < 0) return;
    // With 3 items and index 5 the list grows to 6, and positions 3 and 4 hold absent items.
    if (index >= length()) setLength(index + 1);
    items()[index] = std::move(item);
}

void ArrayList::addItem(Value item) const {
    source().append(std::move(item));
}

void ArrayList::push(Value item) const {
    addItem(std::move(item));
}

void ArrayList::addItemAt(Value item, int index) const {
    ArrayUtil::insert(source(), index, {std::move(item)});
}

int ArrayList::unshift(Value item) const {
    addItemAt(std::move(item), 0);
    return length();
}

int ArrayList::addItemBySortField(const Value& item, const Function& compareFunction) const {
    int position = 0;
    // The list must already be in the order of `compareFunction`. Equal items are passed over, so
    // a new one lands behind them. With `item - other` as the comparison the order is descending:
    // 2 put into 3, 2, 1 passes 3 and 2 and lands at position 2. An answer that is not a number
    // counts as 0 and moves on.
    while (position < length() && compareFunction.call({item, getItemAt(position)}).toNumberOr(0) <= 0) {
        ++position;
    }
    addItemAt(item, position);
    return position;
}

void ArrayList::addAll(const Value& items) const {
    ArrayUtil::pushAll(source(), items);
}

void ArrayList::addAllAt(const Value& items, int index) const {
    ArrayUtil::insert(source(), index, items.items());
}

void ArrayList::removeAll() const {
    setSource(Array());
}

void ArrayList::removeItems(const Value& items) const {
    ArrayUtil::removeAll(source(), items);
}

Value ArrayList::removeItem(const Value& item) const {
    if (item.isNull()) throw Error("item不能為null!");
    // Only the first match is removed; further equal items stay.
    const int index = indexOf(item);
    return index >= 0 ? removeItemAt(index) : nullptr;
}

Value ArrayList::removeItemAt(int index) const {
    if (!holdsIndex(index)) throw Error("索引超出范围：" + QString::number(index));
    // The range covers exactly one item, so element 0 of what was cut out is the answer.
    return ArrayUtil::subarray2(source(), index, index + 1)[0];
}

int ArrayList::getItemIndex(const Value& item) const {
    return indexOf(item);
}

int ArrayList::indexOf(const Value& item, int fromIndex) const {
    return ArrayUtil::getItemIndex(item, source(), fromIndex);
}

int ArrayList::lastIndexOf(const Value& item) const {
    const auto& all = items();
    // The distance to `rend` is the position plus 1. For a, b, a the search for a stops at once,
    // giving 3 - 1 = 2; when nothing is found the distance is 0 and the answer is -1.
    return static_cast<int>(all.rend() - std::find(all.rbegin(), all.rend(), item)) - 1;
}

int ArrayList::indexOfByPro(const QString& pro, const Value& item, int fromIndex) const {
    return ArrayUtil::indexOfByPro(source(), pro, item, fromIndex);
}

Value ArrayList::getItemByField(const QString& field, const Value& fieldValue) const {
    // A failed search passes -1 on, for which `getItemAt` answers null.
    return getItemAt(indexOfByPro(field, fieldValue));
}

ArrayList ArrayList::getListByField(const QString& field) const {
    return ArrayList(ArrayUtil::valuesOfField(source(), field));
}

bool ArrayList::startWith(const Value& prefix) const {
    return ArrayUtil::startWith(source(), prefix);
}

MinMax ArrayList::getMinAndMax() const {
    return MathUtil::getMinAndMax(source());
}

MinMax ArrayList::getMinAndMaxByField(const QString& field) const {
    return MathUtil::getMinAndMaxByField(source(), field);
}

ArrayList ArrayList::reverse() const {
    std::ranges::reverse(items());
    // The answer is this same list, for chaining, and not a copy; `reverse2` leaves the original
    // order alone.
    return *this;
}

void ArrayList::sortOn(const Array& fields, bool descending, const Function& compareFunction) const {
    Sort::sortOn(source(), fields, descending, compareFunction);
}

void ArrayList::sort(bool descending, const Function& compareFunction) const {
    Sort::sort(source(), descending, compareFunction);
}

void ArrayList::moveElement(int fromIndex, int toIndex) const {
    ArrayUtil::moveElement(source(), fromIndex, toIndex);
}

void ArrayList::swapItem(int index1, int index2) const {
    // If either index is out of range, nothing is moved.
    if (holdsIndex(index1) && holdsIndex(index2)) std::swap(items()[index1], items()[index2]);
}

ArrayList ArrayList::copy() const {
    return ArrayList(ArrayUtil::copy(source()));
}

ArrayList ArrayList::reverse2() const {
    return copy().reverse();
}

ArrayList ArrayList::subarray(int startIndex, int endIndex) const {
    return ArrayList(ArrayUtil::subarray(source(), startIndex, endIndex));
}

void ArrayList::loopExecute(const Function& fun, bool ascending) const {
    // The position is passed only to a function that declares exactly two parameters; any other
    // gets the item alone.
    const bool takesPosition = fun.parameterCount() == 2;
    const auto stopsAt = [&](int position) {
        const Value item = getItemAt(position);
        return (takesPosition ? fun.call({item, position}) : fun.call({item})).toBool();
    };
    if (ascending) {
        // The length is read again on each step because `fun` may change the list. If it removes
        // the item at position 1 of a, b, c, then c moves to 1 and the walk goes on at 2, so c is
        // skipped.
        for (int position = 0; position < length(); ++position) {
            if (stopsAt(position)) return;
        }
        return;
    }
    // Removing the current item shifts only items already visited, so none is missed. If `fun`
    // removes more than that, a position past the new end yields null.
    for (int position = length() - 1; position >= 0; --position) {
        if (stopsAt(position)) return;
    }
}

QString ArrayList::join(const QString& separator) const {
    QStringList texts;
    for (const Value& item : *this) texts.append(item.toString());
    return texts.join(separator);
}

void ArrayList::writeExternal(QByteArray& output) const {
    // Appends to `output`, which already holds the class name written by the codec.
    output += platform::amf3::encode(source());
}

bool ArrayList::readExternal(const QByteArray& input) const {
    const std::optional<Value> body = platform::amf3::decode(input);
    if (!body || !(body->isArray() || body->isNull())) return false;
    // Reached only once the bytes have proved usable, so a failed read cannot leave the list half
    // changed.
    setSource(body->toArray());
    return true;
}

}  // namespace kelo

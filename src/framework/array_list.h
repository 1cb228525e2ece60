#pragma once

#include <QByteArray>
#include <QString>

#include "framework/tools/min_max.h"
#include "framework/types.h"

namespace kelo {

/// The list of the whole system: what screens build, records carry and remote calls send.
///
/// Like its base it is a handle: a copy is the same list, and `const` protects the handle, not the items. The
/// array behind it may be shared with other lists. Searches use strict equality unless they go by a member.
class ArrayList : public platform::List {
public:
    ArrayList() = default;
    ArrayList(List list) : List(std::move(list)) {}
    /// A new list that works on this very array.
    explicit ArrayList(Array source) : List(std::move(source)) {}
    /// The list that the value holds, a list over the array that it holds, or else a new empty one.
    explicit ArrayList(const Value& value) : List(value.toList()) {}

    int length() const;
    bool isEmpty() const { return length() == 0; }
    /// Truncates, or extends with absent items.
    void setLength(int length) const;
    /// Null when the index is out of range.
    Value getItemAt(int index) const;
    /// Grows the list as far as needed.
    void setItemAt(Value item, int index) const;

    /// @name Adding. An index past the end appends; a negative one counts from the end.
    /// @{
    void addItem(Value item) const;
    void push(Value item) const;
    void addItemAt(Value item, int index) const;
    /// Answers the new length.
    int unshift(Value item) const;
    /// Inserts before the first `other` for which `compareFunction(item, other)` is above 0, else at the end.
    /// Answers the position.
    int addItemBySortField(const Value& item, const Function& compareFunction) const;
    void addAll(const Value& items) const;
    void addAllAt(const Value& items, int index) const;
    /// @}

    /// @name Removing
    /// @{
    /// Takes a new empty array; whoever shares the former one keeps its items.
    void removeAll() const;
    void removeItems(const Value& items) const;
    /// Answers the item, or null when the list does not hold it. Throws for null.
    Value removeItem(const Value& item) const;
    /// Throws when the index is out of range.
    Value removeItemAt(int index) const;
    /// @}

    /// @name Searching. Positions are -1, and items null, when nothing is found.
    /// @{
    int getItemIndex(const Value& item) const;
    int indexOf(const Value& item, int fromIndex = 0) const;
    int lastIndexOf(const Value& item) const;
    int indexOfByPro(const QString& pro, const Value& item, int fromIndex = 0) const;
    Value getItemByField(const QString& field, const Value& fieldValue) const;
    /// The values of one member, over the items that have it.
    ArrayList getListByField(const QString& field) const;
    bool startWith(const Value& prefix) const;
    MinMax getMinAndMax() const;
    MinMax getMinAndMaxByField(const QString& field) const;
    /// @}

    /// @name Ordering, in place
    /// @{
    ArrayList reverse() const;
    /// By member names, as in `sortOn({"age", "sequence"})`; see `Sort::createSortFields`.
    void sortOn(const Array& fields, bool descending = false, const Function& compareFunction = {}) const;
    void sort(bool descending = false, const Function& compareFunction = {}) const;
    void moveElement(int fromIndex, int toIndex) const;
    void swapItem(int index1, int index2) const;
    /// @}

    /// @name New lists of the same items
    /// @{
    ArrayList copy() const;
    ArrayList reverse2() const;
    ArrayList subarray(int startIndex, int endIndex) const;
    /// @}

    /// Calls `fun(item)` or `fun(item, position)` until it answers something true. It walks BACKWARDS unless
    /// told otherwise, so that `fun` may remove the item it is given.
    void loopExecute(const Function& fun, bool ascending = false) const;
    QString join(const QString& separator) const;

    /// @name The body of the list's wire form: its items as one AMF3 array. The codec writes the class
    /// name before it and reads it back the same way.
    /// @{
    void writeExternal(QByteArray& output) const;
    /// The list takes the body's array; a null body empties it. Answers false, and leaves the list as it
    /// was, for bytes that are not one array or null.
    bool readExternal(const QByteArray& input) const;
    /// @}

private:
    std::vector<Value>& items() const { return source().items(); }
    bool holdsIndex(int index) const { return index >= 0 && index < length(); }
};

}  // namespace kelo

#pragma once

#include <QString>
#include <vector>

#include "framework/types.h"

namespace kelo {

/// One criterion of a sort by several members.
struct SortField {
    /// A member name, or an index where the items are arrays.
    Value name;
    bool descending = false;
    /// Takes two present values; answers a negative number, 0 or a positive number.
    Function compareFunction;
};

/// Orders arrays, by their items or by members of them. Equal items keep their order.
class Sort {
public:
    explicit Sort(const Array& fields = {}, bool descending = false, const Function& compareFunction = {});

    /// Two numbers by value, two dates by instant, anything else by collating the text forms.
    static int compare(const Value& a, const Value& b);
    /// Looks at the lengths only: an empty text comes first, and a longer one later.
    static int stringNumberCompare(const QString& a, const QString& b);
    /// The device's collation, with runs of digits compared by value.
    static int stringCompare(const QString& a, const QString& b);
    /// 0 when either is NaN.
    static int numberCompare(double a, double b);
    /// By pinyin initials, with a closing number compared by value. The null text comes first.
    static int pinyinCompare(const QString& a, const QString& b);

    static void sort(const Array& array, bool descending = false, const Function& compareFunction = {});
    static void sortOn(const Array& array, const Array& fields, bool descending = false,
                       const Function& compareFunction = {});
    static void sortOn2(const Array& array, const std::vector<SortField>& sortFields);
    /// A field is a name, or a record of `name` and optionally `descending` and `compareFunction` or `type`.
    /// Throws for anything else.
    static std::vector<SortField> createSortFields(const Array& fields, bool descending = false,
                                                   const Function& compareFunction = {});
    /// Replaces the common Chinese characters by their pinyin initials.
    static QString convertString(const QString& chineseString);

    /// Field by field. An item that misses a member comes first; two that both miss it tie at once.
    int sortCompare(const Value& a, const Value& b) const;

private:
    std::vector<SortField> fields_;
};

}  // namespace kelo

/*
 * Sorts arrays in place, by whole items or by a list of criteria tried one after another. Field
 * descriptions are first turned into SortField entries with direction and comparison settled, and
 * a Sort object keeps such a list for comparing pairs. While sorting, a comparison's result is
 * reduced to -1, 0 or 1 before the direction is applied, and a stable merge sort does the
 * ordering.
 */
#include "framework/tools/sort.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <list>

#include "framework/tools/string_util.h"
#include "platform/device/locale.h"

namespace kelo {
namespace {

Function comparisonOfType(const QString& type, const Function& fallback) {
    static const QStringList numberTypes = {"Number", "int", "整型", "浮点型", "双精度型"};
    if (numberTypes.contains(type)) return &Sort::numberCompare;
    if (type == "String" || type == "字符串") return &Sort::stringCompare;
    if (type == "StringNumber") return &Sort::stringNumberCompare;
    return fallback;
}

Function orDefault(const Function& comparison) {
    return comparison ? comparison : Function(&Sort::compare);
}

// A NaN result counts as a tie, since it is neither below nor above 0. The plain sign can then be
// negated for a descending sort.
int signOf(const Function& comparison, const Value& a, const Value& b) {
    return Sort::numberCompare(comparison.call({a, b}).toNumber(), 0);
}

// A number serves as an index only outside records; in a record, 3 is looked up as the member "3".
Value memberOf(const Value& item, const Value& name) {
    return name.isNumber() && !item.isRecord() ? item[name.toInt()] : item[name.toString()];
}

int compareByFields(const std::vector<SortField>& fields, const Value& a, const Value& b) {
    for (const SortField& field : fields) {
        const Value first = memberOf(a, field.name);
        const Value second = memberOf(b, field.name);
        if (first.isNull() && second.isNull()) return 0;

        // The comparison function is not called for an absent value: the missing side ranks lower.
        // A descending field flips that sign too, so there the item without the member goes last.
        int order = first.isNull() ? -1 : 1;
        if (!first.isNull() && !second.isNull()) order = signOf(field.compareFunction, first, second);
        if (order != 0) return field.descending ? -order : order;
    }
    return 0;
}

/// Mixed kinds, NaN and callers' functions make no strict weak order, on which `std::sort` may run out of
/// bounds. A merge sort of a linked copy cannot, and leaves the array whole when a comparison throws.
template <class Comparison>
void mergeSort(const Array& array, Comparison comparison) {
    std::list<Value> items(array.begin(), array.end());
    items.sort([&](const Value& a, const Value& b) { return comparison(a, b) < 0; });
    array.items().assign(items.begin(), items.end());
}

// Fits 0, 7, 12 and 12.5 but neither 007 nor -7, so a leading zero or a sign is first compared as
// a character.
bool isPlainNumber(const QString& text) {
    static const QRegularExpression number(R"(\A(\d|[1-9]\d+)(\.\d+)?\z)");
    return number.match(text).hasMatch();
}

}  // namespace

Sort::Sort(const Array& fields, bool descending, const Function& compareFunction)
    : fields_(createSortFields(fields, descending, compareFunction)) {}

int Sort::compare(const Value& a, const Value& b) {
    if (a.kind() == b.kind() && (a.isNumber() || a.isDate()))
        return numberCompare(a.toNumber(), b.toNumber());
    return stringCompare(a.textForm(), b.textForm());
}

int Sort::stringNumberCompare(const QString& a, const QString& b) {
    if (a.isEmpty() && !b.isEmpty()) return -1;
    return a.size() > b.size() ? 1 : 0;
}

int Sort::stringCompare(const QString& a, const QString& b) {
    return platform::collate(a, b);
}

int Sort::numberCompare(double a, double b) {
    if (a < b) return -1;
    return a > b ? 1 : 0;
}

int Sort::pinyinCompare(const QString& a, const QString& b) {
    if (a.isNull() || b.isNull()) return numberCompare(a.isNull() ? 0 : 1, b.isNull() ? 0 : 1);
    const QString first = convertString(a);
    const QString second = convertString(b);
    // The tails are tested at each position, so a number counts only when it runs to the end of
    // both texts. "a2" and "a10" share the a, then 2 is below 10 and gives -1, where characters
    // alone would put "a10" first.
    for (qsizetype at = 0; at < std::min(first.size(), second.size()); ++at) {
        if (isPlainNumber(first.mid(at)) && isPlainNumber(second.mid(at))) {
            return numberCompare(first.mid(at).toDouble(), second.mid(at).toDouble());
        }
        if (first[at] != second[at]) return first[at] < second[at] ? -1 : 1;
    }
    return numberCompare(static_cast<double>(first.size()), static_cast<double>(second.size()));
}

void Sort::sort(const Array& array, bool descending, const Function& compareFunction) {
    const Function comparison = orDefault(compareFunction);
    // Flipping the sign, rather than reversing the sorted array, keeps equal items in their order
    // when descending too.
    const int direction = descending ? -1 : 1;
    mergeSort(array, [&](const Value& a, const Value& b) { return direction * signOf(comparison, a, b); });
}

void Sort::sortOn(const Array& array, const Array& fields, bool descending, const Function& compareFunction) {
    sortOn2(array, createSortFields(fields, descending, compareFunction));
}

void Sort::sortOn2(const Array& array, const std::vector<SortField>& sortFields) {
    mergeSort(array, [&](const Value& a, const Value& b) { return compareByFields(sortFields, a, b); });
}

std::vector<SortField> Sort::createSortFields(const Array& fields, bool descending,
                                              const Function& compareFunction) {
    const Function fallback = orDefault(compareFunction);
    std::vector<SortField> sortFields;
    for (const Value& field : fields) {
        if (field.isText() || field.isNumber()) {
            sortFields.push_back({field, descending, fallback});
            continue;
        }
        // Each earlier field has added one entry, so the size is the zero-based position of the
        // bad field.
        if (!field.has("name")) throw Error("必须制定排序字段：" + QString::number(sortFields.size()));
        // The field's own function wins over its type, and the type over the function given for
        // the whole call. An explicit `descending` of false likewise holds within a descending
        // call: a field of type "int" with it sorts by number, upwards.
        const Function own = field["compareFunction"].toFunction();
        sortFields.push_back({field["name"],
                              field.has("descending") ? field["descending"].toBool() : descending,
                              own ? own : comparisonOfType(field["type"].toString(), fallback)});
    }
    return sortFields;
}

QString Sort::convertString(const QString& chineseString) {
    return StringUtil::convertStringToPinyin(chineseString);
}

int Sort::sortCompare(const Value& a, const Value& b) const {
    return compareByFields(fields_, a, b);
}

}  // namespace kelo

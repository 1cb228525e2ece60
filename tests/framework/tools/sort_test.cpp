/*
 * Sorts small lists of records and plain values and compares the resulting order as one joined
 * text. The cases cover several fields, a type or comparison function chosen by a field, dates,
 * digit runs and pinyin initials.
 */
#include "framework/tools/sort.h"

#include <gtest/gtest.h>

#include "framework/array_list.h"
#include "support/printers.h"

namespace kelo {
namespace {

Record row(const char* id, const Value& age, const Value& sequence = 0) {
    return {{"id", id}, {"age", age}, {"sequence", sequence}};
}

// The sort works in place, so it runs on a copy and the same rows serve several checks. The result
// is the ids in order, such as "cbda".
QString orderOf(const Array& rows, const Array& fields, bool descending = false) {
    const ArrayList list = ArrayList(rows).copy();
    list.sortOn(fields, descending);
    return list.getListByField("id").join("");
}

TEST(Sort, OrdersFieldByFieldWithMissingValuesLowest) {
    // With age first, c has none and leads, b follows with 9, and the two tens are settled by
    // sequence: d with 1 before a with 2.
    const Array rows{row("a", 10, 2), row("b", 9, 5), row("c", nullptr), row("d", 10, 1)};
    EXPECT_EQ(orderOf(rows, {"age", "sequence"}), "cbda");
    EXPECT_EQ(orderOf(rows, {"age", "sequence"}, true), "adbc");
    EXPECT_EQ(orderOf(rows, {Record{{"name", "age"}, {"descending", true}}, "sequence"}), "dabc");
    EXPECT_EQ(orderOf(rows, {}), "abcd");
    // Two missing ages count as equal and end the comparison: sequence 2 against 1 is not looked
    // at.
    EXPECT_EQ(Sort({"age", "sequence"}).sortCompare(row("a", nullptr, 2), row("b", nullptr, 1)), 0);
    EXPECT_EQ(Sort({1}).sortCompare(Array{1, 9}, Array{2, 3}), 1);
}

TEST(Sort, AFieldChoosesItsComparison) {
    const Array rows{row("a", "1.5"), row("b", "1.25")};
    // By default the digit runs after the point are compared, 5 before 25; with the type given,
    // 1.25 comes before 1.5.
    EXPECT_EQ(orderOf(rows, {"age"}), "ab");
    EXPECT_EQ(orderOf(rows, {Record{{"name", "age"}, {"type", "整型"}}}), "ba");
    const Function longestFirst = [](const QString& a, const QString& b) { return b.size() - a.size(); };
    EXPECT_EQ(orderOf(rows, {Record{{"name", "age"}, {"type", "String"}, {"compareFunction", longestFirst}}}),
              "ba");
    try {
        // The message carries the index of the bad field, here 1.
        Sort::sortOn({}, {"age", Record()});
        ADD_FAILURE() << "a field without a name was accepted";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "必须制定排序字段：1");
    }
}

TEST(Sort, DatesGoByInstantAndDigitRunsByValue) {
    const QDateTime friday(QDate(2014, 3, 7), QTime(9, 0));
    const Array rows{row("a", friday), row("b", friday.addDays(3)), row("c", friday.addMSecs(1))};
    EXPECT_EQ(orderOf(rows, {"age"}, true), "bca");

    const ArrayList days(Array{"10日", "9日", "1日"});
    days.sort();
    EXPECT_EQ(days.join(""), "1日9日10日");
}

TEST(Sort, SurvivesAComparisonThatContradictsItself) {
    const ArrayList list;
    for (int number = 1; number <= 100; ++number) list.addItem(number);
    const QString sorted = list.join(",");
    // This function puts either value before the other, so no order can satisfy it. The sort must
    // still end and keep the hundred items, which the plain sort then brings back into order.
    list.sort(false, [](const Value&, const Value&) { return -1; });
    list.sort();
    EXPECT_EQ(list.join(","), sorted);
}

TEST(Sort, ComparesByPinyinInitials) {
    EXPECT_EQ(Sort::convertString("学习A1"), "xxA1");
    EXPECT_EQ(Sort::pinyinCompare("中", "啊"), 1);
    EXPECT_EQ(Sort::pinyinCompare("班9", "班10"), -1);
    EXPECT_EQ(Sort::pinyinCompare("班", "班级"), -1);
    // A null text ranks below an empty one.
    EXPECT_EQ(Sort::pinyinCompare(QString(), ""), -1);
}

}  // namespace
}  // namespace kelo

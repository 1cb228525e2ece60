/*
 * Pins down ArrayList as a handle on shared items: copies see each other's edits, and even a const
 * list can be changed, because const covers the handle and not the items. The tests go from
 * sharing and the wire format through edits, bounds and searches to loops and sorted insertion.
 * Contents are often compared as joined letters, so abcd stands for a list of four items.
 */
#include "framework/array_list.h"

#include <gtest/gtest.h>

#include "framework/tools/array_util.h"
#include "platform/amf3/amf3.h"
#include "support/printers.h"

namespace kelo {
namespace {

ArrayList letters(const QString& text) {
    ArrayList list;
    for (const QChar letter : text) list.addItem(QString(letter));
    return list;
}

// Returns the message of an Error thrown by the work, or an empty text when nothing is thrown. An
// exception of another type passes through.
QString failureOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        return error.message();
    }
    return {};
}

TEST(ArrayList, SharesItsArrayUntilItIsEmptied) {
    const Array array{"a"};
    const ArrayList list(array);
    const Record record{{"items", list}};
    list.addItem("b");
    array.append("c");
    EXPECT_EQ(list.join(""), "abc");

    // removeAll() reaches the first list through the handle kept in the record, but the array
    // keeps its three items: emptying lets go of that array instead of clearing it.
    ArrayList(record["items"]).removeAll();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(array.size(), 3);
    EXPECT_TRUE(ArrayList(Value("text")).isEmpty());
}

TEST(ArrayList, ItsBodyIsWhatFollowsTheClassNameOnTheWire) {
    // The alias is global, so the former one is kept and put back at the end; otherwise it would
    // carry over to whatever encodes a list next.
    const QString formerAlias = platform::amf3::listAlias();
    platform::amf3::registerListAlias("flex.messaging.io.ArrayCollection");
    const ArrayList list = letters("ab");
    QByteArray body;
    list.writeExternal(body);
    EXPECT_TRUE(platform::amf3::encode(list).endsWith(body));
    EXPECT_GT(platform::amf3::encode(list).size(), body.size());

    list.addItem(letters("c"));
    body.clear();
    list.writeExternal(body);

    // Reading replaces the z instead of adding to it, and the inner list comes back as a list.
    const ArrayList read = letters("z");
    ASSERT_TRUE(read.readExternal(body));
    EXPECT_EQ(read.length(), 3);
    EXPECT_EQ(read.getItemAt(0), "a");
    EXPECT_EQ(ArrayList(read.getItemAt(2)).join(""), "c");

    // An encoded null is valid and empties the list. A text or a single byte gives false and
    // leaves the items as they were.
    EXPECT_TRUE(read.readExternal(platform::amf3::encode(nullptr)));
    EXPECT_TRUE(read.isEmpty());
    read.addItem("kept");
    EXPECT_FALSE(read.readExternal(platform::amf3::encode("text")));
    EXPECT_FALSE(read.readExternal("\x09"));
    EXPECT_EQ(read.join(""), "kept");
    platform::amf3::registerListAlias(formerAlias);
}

TEST(ArrayList, EditsByPosition) {
    using L = const ArrayList&;
    // The functions capture nothing and so convert to plain function pointers. A negative position
    // counts from the end: -1 inserts before d, while -9 stops at the front as 9 does at the back.
    const std::pair<void (*)(L), const char*> cases[] = {
        {[](L list) { list.addItemAt("x", 9); }, "abcdx"},
        {[](L list) { list.addItemAt("x", -1); }, "abcxd"},
        {[](L list) { list.addItemAt("x", -9); }, "xabcd"},
        {[](L list) { list.addAll(list); }, "abcdabcd"},
        {[](L list) { list.addAllAt(list, 1); }, "aabcdbcd"},
        {[](L list) { list.addAll(nullptr); }, "abcd"},
        {[](L list) {
             // An item that is not in the list, here z, is skipped and the others still go.
             list.removeItems(Array{"d", "z", "a"});
         },
         "bc"},
        {[](L list) { list.removeItems(list); }, ""},
        {[](L list) { list.moveElement(0, 2); }, "bcad"},
        {[](L list) { list.moveElement(0, -1); }, "bcad"},
        {[](L list) { list.moveElement(0, 4); }, "bcda"},
        {[](L list) { list.moveElement(0, 5); }, "abcd"},
        {[](L list) { list.swapItem(0, 3); }, "dbca"},
        {[](L list) { list.swapItem(0, 4); }, "abcd"},
        {[](L list) { list.setLength(2); }, "ab"},
        {[](L list) { list.reverse(); }, "dcba"},
        {[](L list) { list.reverse2().push("x"); }, "abcd"},
        {[](L list) { list.push(list.getItemAt(0)); }, "abcda"},
        {[](L list) { ArrayUtil::subarray2(list, 1, 3); }, "ad"},
        {[](L list) { ArrayUtil::subarray2(list, 3, 1); }, "abcd"},
    };
    // A list passed to itself must count as its four former items, or addAll(list) would not stop
    // at eight. moveElement takes the item out first: without a the rest is bcd, and position 2 in
    // it gives bcad. A target equal to the length is accepted, while one beyond it changes
    // nothing. reverse2() works on a copy, and subarray2 removes from 1 up to but not including 3.
    for (const auto& [edit, expected] : cases) {
        const ArrayList list = letters("abcd");
        edit(list);
        EXPECT_EQ(list.join(""), expected);
    }
}

TEST(ArrayList, KeepsWithinItsBounds) {
    const ArrayList list = letters("abcd");
    EXPECT_EQ(list.getItemAt(-1), Value(nullptr));
    EXPECT_EQ(list.getItemAt(4), Value(nullptr));
    // An end past the list is cut to it and a negative start counts from the back, but an end of
    // -1 gives an empty result.
    EXPECT_EQ(list.subarray(1, 9).join(""), "bcd");
    EXPECT_EQ(list.subarray(-2, 4).join(""), "cd");
    EXPECT_TRUE(list.subarray(0, -1).isEmpty());
    EXPECT_TRUE(list.subarray(5, 9).isEmpty());
    // Removing throws for a bad position or a null item, whereas an item that is just not there
    // gives null.
    EXPECT_EQ(failureOf([&] { list.removeItemAt(-1); }), "索引超出范围：-1");
    EXPECT_EQ(failureOf([&] { list.removeItem(nullptr); }), "item不能為null!");
    EXPECT_EQ(list.removeItem("z"), Value(nullptr));
    EXPECT_EQ(list.removeItem("b"), Value("b"));

    // Three items remain, so writing at 4 leaves a gap at 3. join() shows the gap as empty text,
    // while ArrayUtil::toString() spells out null.
    list.setItemAt("x", 4);
    EXPECT_EQ(list.join("-"), "a-c-d--x");
    EXPECT_EQ(ArrayUtil::toString(Array{1, nullptr}, "-"), "1-null");
}

TEST(ArrayList, FindsItemsStrictlyAndMembersLoosely) {
    const ArrayList numbers(Array{1, "2", 1});
    // Not found, because the list holds 2 as a text. The second argument of indexOf is the
    // position to start from.
    EXPECT_EQ(numbers.indexOf(2), -1);
    EXPECT_EQ(numbers.indexOf(1, 1), 2);
    EXPECT_EQ(numbers.lastIndexOf(1), 2);
    EXPECT_EQ(numbers.lastIndexOf(7), -1);
    // Here the text 1 does match the number 1. A prefix longer than the list fails, and a null
    // list fails even with an empty prefix.
    EXPECT_TRUE(numbers.startWith(Array{"1", 2}));
    EXPECT_FALSE(numbers.startWith(Array{1, 2, 1, 0}));
    EXPECT_FALSE(ArrayUtil::startWith(nullptr, Array()));

    const Record second{{"id", "7"}};
    const ArrayList records(Array{nullptr, Record(), second, Record{{"id", 7}}});
    // The text 7 matches the number too, so the earlier of the two records is found; starting at 3
    // finds the other. The null entry and the record without an id are passed over, even when null
    // is looked for.
    EXPECT_EQ(records.getItemByField("id", 7), Value(second));
    EXPECT_EQ(records.getItemByField("id", nullptr), Value(nullptr));
    EXPECT_EQ(records.indexOfByPro("id", 7, 3), 3);
    EXPECT_EQ(records.getListByField("id").join(","), "7,7");
}

TEST(ArrayList, LoopsBackwardsUnlessToldOtherwise) {
    const ArrayList list = letters("abc");
    QString visited;
    // Returning true ends the loop, so a is not visited.
    list.loopExecute([&](const QString& item) { return (visited += item) == "cb"; });
    list.loopExecute(
        [&](const QString& item, int position) {
            visited += item + QString::number(position);
            // An item appended during a forward loop is still visited, which is where d3 comes
            // from.
            if (position == 0) list.addItem("d");
        },
        true);
    EXPECT_EQ(visited, "cba0b1c2d3");

    // Going backwards allows removal on the way, since the positions still to come do not shift.
    list.loopExecute([&](const Value& item) { list.removeItem(item); });
    EXPECT_TRUE(list.isEmpty());
}

TEST(ArrayList, InsertsBeforeTheFirstItemThatRanksLower) {
    const ArrayList list;
    // With a - b the larger value ranks first: 3 goes after 5 and before 1, and the call returns
    // its position, 1.
    const Function byValue = [](double a, double b) { return a - b; };
    EXPECT_EQ(list.addItemBySortField(5, byValue), 0);
    EXPECT_EQ(list.addItemBySortField(1, byValue), 1);
    EXPECT_EQ(list.addItemBySortField(3, byValue), 1);
    EXPECT_EQ(list.join(""), "531");
}

}  // namespace
}  // namespace kelo

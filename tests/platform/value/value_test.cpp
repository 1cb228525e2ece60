/*
 * Checks the dynamic values and what rests on them: conversion between numbers and texts, records,
 * loose and strict equality, callable functions, and the lifetime of objects. Reading or
 * converting a value of the wrong kind yields an absent or neutral result, so lookups can be
 * chained without checks. Objects outlive their last owner until the outermost turn ends or a
 * collection runs, and weak references then turn empty.
 */
#include "platform/value/value.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/value/function.h"
#include "support/printers.h"

namespace platform {
namespace {

TEST(Number, IsWrittenInItsShortestForm) {
    const std::pair<double, const char*> cases[] = {
        {13800138000, "13800138000"},       {-0.0, "0"},     {0.1, "0.1"},   {1394150000000, "1394150000000"},
        {0.1 + 0.2, "0.30000000000000004"}, {1e21, "1e+21"}, {1e-7, "1e-7"}, {kNaN, "NaN"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(numberToText(number), text);
}

TEST(Number, IsReadFromText) {
    const std::pair<const char*, double> cases[] = {
        {"", 0}, {" 12.5 ", 12.5}, {"0xFF", 255}, {"1e3", 1000}, {".5", 0.5}, {"3.", 3}, {"+7", 7}};
    // Spaces around a number are ignored, and an empty text counts as 0, not as NaN.
    for (const auto& [text, number] : cases) EXPECT_EQ(textToNumber(QString(text)), number) << text;
    // The whole text must be a number in this notation; the C library would also take "inf" and
    // "nan", and the start of "12px".
    for (const char* text : {"abc", "inf", "nan", "1,5", "12px", "0x", "-"}) {
        EXPECT_TRUE(std::isnan(textToNumber(QString(text)))) << text;
    }
}

TEST(Number, WrapsTo32BitsAndRoundsHalvesUp) {
    // The fraction is cut off first, then 2^32 is taken away: 4294967297 - 4294967296 = 1.
    EXPECT_EQ(toInt32(4294967297.9), 1);
    EXPECT_EQ(toInt32(2147483648.0), -2147483648);
    EXPECT_EQ(toInt32(-12.7), -12);
    EXPECT_EQ(toInt32(INFINITY), 0);
    EXPECT_EQ(toUint32(-1), 0xFFFFFFFF);
    // Halves go towards positive infinity, whereas std::round would give -3.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
}

TEST(Value, ReadingTheWrongKindGivesAbsent) {
    const Value record = Record{{"state", nullptr}, {"关系", Array{"妈妈"}}};
    // A key that holds null is present, unlike one that was never set.
    EXPECT_TRUE(record.has("state"));
    EXPECT_FALSE(record.has("name"));
    EXPECT_EQ(record["关系"][0], "妈妈");
    EXPECT_TRUE(record["name"]["deeper"][3].isAbsent());
    EXPECT_TRUE(record["关系"][-1].isAbsent());
    EXPECT_EQ(record["name"].toInt(), 0);
    EXPECT_EQ(record["state"].toString(), "");
    EXPECT_FALSE(Value::fromEpochMs(1e300).toDate().isValid());
}

TEST(Value, RecordsAreSharedAndKeepTheirOrderAtAnySize) {
    const Record record;
    const Value shared = record;
    // Keys go in from 100 down to 1, so an order by number or by text would show. Overwriting
    // "100" keeps its first place.
    for (int key = 100; key > 0; --key) shared.set(QString::number(key), key);
    shared.remove("99");
    shared.set("100", "first");

    EXPECT_EQ(record.size(), 99);
    EXPECT_EQ(record.keys().first(2), (QStringList{"100", "98"}));
    EXPECT_EQ(record["100"], "first");
    EXPECT_EQ(record["7"], 7);
}

TEST(Value, RecordsThatFollowAnotherKeepTheirOwnKeys) {
    const Record model{{"a", 1}, {"b", 2}, {"c", 3}};
    // A follower starts without keys of its own. These cover a record that sets the same keys in
    // the same order, one that stops early, one that departs from the order, and one that goes on
    // past the end.
    const Record same = Record::following(model);
    const Record fewer = Record::following(model);
    const Record other = Record::following(model);
    const Record more = Record::following(same);
    for (const Record& record : {same, more}) {
        record.set("a", 4);
        record.set("b", 5);
        record.set("c", 6);
    }
    more.set("d", 7);
    fewer.set("a", 8);
    fewer.set("a", 9);
    other.set("a", 10);
    other.set("c", 11);
    other.set("b", 12);
    other.remove("a");
    // The model changes last, to show that its followers neither gain "z" nor lose "b".
    model.set("z", 0);
    model.remove("b");

    EXPECT_EQ(model.keys(), (QStringList{"a", "c", "z"}));
    EXPECT_EQ(same.keys(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(fewer.keys(), QStringList{"a"});
    EXPECT_EQ(other.keys(), (QStringList{"c", "b"}));
    EXPECT_EQ(more.keys(), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(same["c"], 6);
    EXPECT_EQ(fewer["a"], 9);
    EXPECT_FALSE(fewer.has("b"));
    EXPECT_EQ(other["b"], 12);
    EXPECT_EQ(more["d"], 7);
    EXPECT_FALSE(same.has("z"));
    QStringList walked;
    // Walking a record must agree with keys() after keys were set out of order and one was
    // removed.
    for (const auto& [key, value] : other) walked.append(key + '=' + value.toString());
    EXPECT_EQ(walked, (QStringList{"c=11", "b=12"}));
}

TEST(Value, LooseEqualityConvertsScalarsOnly) {
    const Value record = Record();
    // Records and dates equal only themselves, so two dates of the same moment differ. Two texts
    // compare as texts, which keeps "1.0" and "1" apart, and null equals absent but not 0.
    const std::tuple<Value, Value, bool, bool> cases[] = {
        // a, b, loosely equal, strictly equal
        {12, "12", true, false},          {"", 0, true, false},
        {true, 1, true, false},           {nullptr, Value(), true, false},
        {nullptr, 0, false, false},       {"1.0", "1", false, false},
        {kNaN, kNaN, false, false},       {record, record, true, true},
        {record, Record(), false, false}, {Value::fromEpochMs(5), Value::fromEpochMs(5), false, false}};
    for (const auto& [a, b, loosely, strictly] : cases) {
        EXPECT_EQ(a.looselyEquals(b), loosely) << testing::PrintToString(a);
        EXPECT_EQ(a == b, strictly) << testing::PrintToString(a);
    }
}

TEST(Function, TakesAsManyArgumentsAsItDeclares) {
    const Function repeat = [](const QString& text, int times) { return text.repeated(times); };
    EXPECT_EQ(repeat.parameterCount(), 2);
    // The text "2" becomes the number 2, and the third argument is dropped. Below, the missing
    // count reads as 0, which repeats nothing.
    EXPECT_EQ(repeat.call({"ab", "2", "surplus"}), "abab");
    EXPECT_EQ(repeat.call({"ab"}), "");
    EXPECT_FALSE(Function(std::function<void()>()));
}

TEST(Object, IsFreedOnlyWhenTheOutermostTurnEnds) {
    Ref<Object> owner = create<Object>();
    const Value weak = *owner;
    int calls = 0;
    const auto guarded = guard(owner.get(), [&](int step) { calls += step; });

    runTurn([&] {
        // The inner turn drops the only owner, but the object lives on while the outer turn runs,
        // so the guarded call still goes through.
        runTurn([&] { owner = nullptr; });
        guarded(1);
        EXPECT_TRUE(weak.isObject());
        throw Error("caught by the turn");
    });

    // The object is gone now, so the guard skips the call and the count stays 1.
    guarded(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(weak.isNull());
}

TEST(Object, WeakPointersStayEmptyWhenOthersTakeTheirPlace) {
    Ref<Object> first = create<Object>();
    Weak<Object> toFirst = first.get();
    Weak<Object> copy = toFirst;
    first = nullptr;
    // No turn is running here whose end would free the object.
    Object::collect();

    const Ref<Object> second = create<Object>();
    Weak<Object> toSecond = second.get();
    EXPECT_EQ(toFirst.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    // Both pointers to the first object let go here, one by clearing and one by pointing
    // elsewhere.
    toFirst = nullptr;
    copy = toSecond;

    // The place that pointed to the first object is free again, and the next object takes it.
    const Ref<Object> third = create<Object>();
    const Weak<Object> toThird = third.get();
    Weak<Object> moved = std::move(toSecond);
    EXPECT_EQ(toThird.get(), third.get());
    EXPECT_EQ(copy.get(), second.get());
    EXPECT_EQ(moved.get(), second.get());
    EXPECT_EQ(toSecond.get(), nullptr);  // NOLINT(bugprone-use-after-move): a moved pointer is empty.
}

}  // namespace
}  // namespace platform

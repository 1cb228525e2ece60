#include "platform/amf3/amf3.h"

#include <gtest/gtest.h>

#include "platform/amf3/writer.h"
#include "platform/value/json.h"
#include "support/printers.h"

namespace platform {
namespace {

class Amf3 : public testing::Test {
protected:
    Amf3() { amf3::registerListAlias("L"); }
    ~Amf3() override { amf3::registerListAlias(formerAlias_); }

    static std::optional<Value> read(const QByteArray& hex) { return amf3::decode(QByteArray::fromHex(hex)); }
    static QByteArray write(const Value& value) { return amf3::encode(value).toHex(' '); }

private:
    QString formerAlias_ = amf3::listAlias();
};

TEST_F(Amf3, ValuesHaveTheirBytesBothWays) {
    const std::pair<Value, const char*> cases[] = {
        {Value(), "00"},
        {nullptr, "01"},
        {false, "02"},
        {true, "03"},
        {127, "04 7f"},
        {128, "04 81 00"},
        {0x4000, "04 81 80 00"},
        {0x200000, "04 80 c0 80 00"},
        {268435455, "04 bf ff ff ff"},
        {-1, "04 ff ff ff ff"},
        {-268435456, "04 c0 80 80 00"},
        {268435456, "05 41 b0 00 00 00 00 00 00"},
        {1.5, "05 3f f8 00 00 00 00 00 00"},
        {-0.0, "05 80 00 00 00 00 00 00 00"},
        {"", "06 01"},
        {"豆", "06 07 e8 b1 86"},
        {Value::fromEpochMs(1000), "08 01 40 8f 40 00 00 00 00 00"},
        {QByteArray("\0\1", 2), "0c 05 00 01"},
        {Array{"a", "", "a"}, "09 07 01 06 03 61 06 01 06 00"},
        {Record{{"b", 1}, {"a", "b"}}, "0a 0b 01 03 62 04 01 03 61 06 00 01"},
        {Record{{"", "v"}}, "0a 13 01 01 06 03 76"},
        // a record with the empty key among records without it, each shape's traits referred to after
        {Array{Record{{"a", 1}}, Record{{"", 2}, {"a", 3}}, Record{{"a", 4}}, Record{{"", 5}, {"a", 6}}},
         "09 09 01 0a 0b 01 03 61 04 01 01 0a 23 01 01 00 04 02 04 03 0a 01 00 04 04 01 0a 05 04 05 04 06"},
        {List(Array{Record(), List(), Record()}), "0a 07 03 4c 09 07 01 0a 0b 01 01 0a 01 09 01 01 0a 05 01"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(write(value), hex);
        const Value back = read(hex).value();
        EXPECT_EQ(back.kind(), value.kind()) << hex;
        EXPECT_EQ(json::stringify(back), json::stringify(value));
    }
}

TEST_F(Amf3, AListItsArrayBytesAndDatesTakeOneSlotEach) {
    const List list;
    const Record record;
    const Value date = Value::fromEpochMs(0);
    const char* hex =
        "09 11 01 0a 07 03 4c 09 01 01 0c 01 08 01 00 00 00 00 00 00 00 00 0a 0b 01 01 0a 0a 08 08 09 04 0a "
        "02";
    EXPECT_EQ(write(Array{list, QByteArray(), date, record, record, date, list.source(), list}), hex);

    const Value back = read(hex).value();
    EXPECT_EQ(back[4], back[3]);
    EXPECT_EQ(back[5], back[2]);
    EXPECT_EQ(back[6], Value(back[0].toArray()));
    EXPECT_EQ(back[7], back[0]);
}

TEST_F(Amf3, ReadsTheFormsThatOnlyOthersWrite) {
    const std::pair<const char*, const char*> cases[] = {
        {"09 05 01 0a 13 03 54 03 61 04 01 0a 01 04 02", R"([{"a":1},{"a":2}])"},  // typed and sealed
        {"0a 1b 01 03 61 04 01 03 62 04 02 01", R"({"a":1,"b":2})"},               // sealed and dynamic
        {"09 03 03 61 03 01 04 07", R"({"a":true,"0":7})"},                        // associative
        {"0a 07 03 4c 01", "[]"},                                                  // a list with a null body
        {"09 07 01 0b 03 78 07 03 79 0b 02", R"(["x","y","x"])"},                  // XML
        {"0d 03 00 ff ff ff ff", "[-1]"},
        {"0e 03 00 ff ff ff ff", "[4294967295]"},
        {"0f 03 01 3f f8 00 00 00 00 00 00", "[1.5]"},
        {"10 03 00 03 2a 06 00", R"(["*"])"},
        {"11 03 00 04 05 06 03 61", R"({"5":"a"})"},
    };
    for (const auto& [hex, text] : cases) EXPECT_EQ(json::stringify(read(hex).value()), text);
}

// A kept value loses no member, whatever its key: the empty one included, which only sealed members and
// dictionaries can carry.
TEST_F(Amf3, EveryKeyComesBackFromAWrittenValue) {
    const char* const values[] = {
        R"({"":"v"})",
        R"({"a":1,"":{"":[{"":null},{"b":2}]},"c":""})",
        R"({"0":1,"1.5":2,"-1":3,"NaN":4," ":5,"\u0000":6,"😀":7,"豆":8})",
    };
    for (const char* text : values) {
        const Value value = json::parse(text).value();
        EXPECT_EQ(json::stringify(amf3::decode(amf3::encode(value)).value()), text);
    }
    const char* const othersWrite[] = {
        "0a 13 01 01 06 03 76",                          // one sealed member under the empty name
        "0a 2b 01 03 61 01 04 01 04 02 03 62 04 03 01",  // sealed a and "", then dynamic b
        "11 05 00 06 01 04 01 04 07 04 02",              // a dictionary keyed by "" and 7
        "09 05 03 61 04 01 01 04 02 04 03",              // an array with a named member
    };
    for (const char* hex : othersWrite) {
        const Value value = read(hex).value();
        EXPECT_EQ(json::stringify(amf3::decode(amf3::encode(value)).value()), json::stringify(value)) << hex;
    }

    // A half of a character that stands alone has no spelling in UTF-8, so keys that differ only in such
    // halves would be spelt alike, and the bytes refused when read.
    EXPECT_TRUE(amf3::encode(json::parse(R"({"\ud800":1,"\udc00":2})").value()).isEmpty());
    EXPECT_TRUE(amf3::encode(json::parse(R"([{"":1,"\ud800":1,"?":2}])").value()).isEmpty());
    EXPECT_EQ(
        json::stringify(amf3::decode(amf3::encode(json::parse(R"({"\ud800":1,"a":2})").value())).value()),
        R"({"?":1,"a":2})");
}

TEST_F(Amf3, RecordsOfOneShapeKeepTheirOwnKeys) {
    const char* text =
        R"([{"a":1,"b":2},{"a":3,"b":4},{"a":5,"c":6},{"a":7,"b":8,"d":9},{},{"b":10,"a":11}])";
    const Value records = json::parse(text).value();
    EXPECT_EQ(json::stringify(amf3::decode(amf3::encode(records)).value()), text);
}

// Hand-written as other writers spell them; null where the reader must refuse them.
TEST_F(Amf3, ReadsTheFixtures) {
    const std::pair<const char*, const char*> fixtures[] = {
        // texts, and a reference to one; the empty text takes no slot
        {"06 0b 68 65 6c 6c 6f", R"("hello")"},
        {"09 07 01 06 01 06 05 61 62 06 00", R"(["","ab","ab"])"},
        {"06 09 f0 9f 98 80", R"("😀")"},
        {"06 07 ed 95 9c", R"("한")"},
        // a character beyond 16 bits as its two UTF-16 halves, and halves that stand alone or the wrong way
        // round
        {"06 0d ed a0 bd ed b8 80", R"("😀")"},
        {"06 1d 61 ed a0 bd ed b8 80 62 ed a0 bd ed b8 80", R"("a😀b😀")"},
        {"06 09 ed a0 bd 41", R"("���A")"},
        {"06 0d ed b8 80 ed a0 bd", R"("������")"},
        {"0b 13 3c ed a0 bd ed b8 80 2f 3e", R"("<😀/>")"},
        // numbers at the edges of the integers, and doubles that no integer holds
        {"04 bf ff ff ff", "268435455"},
        {"04 c0 80 80 00", "-268435456"},
        {"04 ff ff ff ff", "-1"},
        {"04 80 80 80 00", "0"},
        {"05 41 b0 00 00 00 00 00 00", "268435456"},
        {"05 7f ef ff ff ff ff ff ff", "1.7976931348623157e+308"},
        {"05 00 00 00 00 00 00 00 01", "5e-324"},
        {"05 7f f0 00 00 00 00 00 00", "null"},
        // dates, bytes and arrays, each with a reference to it
        {"09 05 01 08 01 42 6d 1a 94 a2 00 00 00 08 02", R"(["2001-09-09 09:46:40","2001-09-09 09:46:40"])"},
        {"09 05 01 0c 07 61 62 63 0c 02", R"(["abc","abc"])"},
        {"09 05 01 09 03 01 04 07 09 02", "[[7],[7]]"},
        {"09 05 01 0a 0b 01 03 61 04 01 01 0a 02", R"([{"a":1},{"a":1}])"},
        // traits with sealed and dynamic members, then a reference to them
        {"09 05 01 0a 2b 03 54 03 61 03 62 04 01 04 02 03 63 04 03 01 0a 01 04 04 04 05 01",
         R"([{"a":1,"b":2,"c":3},{"a":4,"b":5}])"},
        {"0a 05 01", nullptr},
        // dictionaries take texts and numbers for keys, and nothing else
        {"11 07 00 06 03 61 04 01 04 02 06 03 62 05 3f f8 00 00 00 00 00 00 01",
         R"({"a":1,"2":"b","1.5":null})"},
        {"11 05 00 0a 0b 01 01 04 01 0a 01 01 04 02", nullptr},
        {"11 03 00 09 01 01 04 01", nullptr},
        {"11 03 00 03 04 01", nullptr},
        {"11 03 00 01 04 01", nullptr},
        {"11 03 00 08 01 00 00 00 00 00 00 00 00 04 01", nullptr},
        // vectors at their edges, a reference to one, and one that breaks off
        {"0d 05 00 80 00 00 00 7f ff ff ff", "[-2147483648,2147483647]"},
        {"0e 03 01 ff ff ff ff", "[4294967295]"},
        {"0f 03 00 7f f8 00 00 00 00 00 00", "[null]"},
        {"10 05 00 03 2a 06 03 61 06 02", R"(["a","a"])"},
        {"09 05 01 0d 03 00 00 00 00 07 0d 02", "[[7],[7]]"},
        {"0d 05 00 00 00 00 01", nullptr},
        // XML, as a document and as a reference to one
        {"09 05 01 07 09 3c 61 2f 3e 07 02", R"(["<a/>","<a/>"])"},
    };
    for (const auto& [hex, json] : fixtures) {
        const std::optional<Value> value = read(hex);
        EXPECT_EQ(value ? json::stringify(*value) : QString(), json ? QString(json) : QString()) << hex;
    }
}

TEST_F(Amf3, RefusesADictionaryKeyedByArrays) {
    // Eight entries, one array in each: a thousand references to one long text, light to share and heavy to
    // spell out.
    const auto dictionary = [](bool keyedByArrays) {
        QByteArray array = QByteArray::fromHex("09 8f 51 01 06 a0 01") + QByteArray(2048, 'x');
        for (int item = 1; item < 1000; ++item) array += QByteArray::fromHex("06 00");
        QByteArray bytes = QByteArray::fromHex("11 11 00");
        bytes += keyedByArrays ? array + QByteArray::fromHex("04 00") : QByteArray::fromHex("04 00") + array;
        for (char key = 1; key < 8; ++key) {
            bytes += keyedByArrays ? QByteArray::fromHex("09 02 04") + key
                                   : QByteArray::fromHex("04") + key + "\x09\x02";
        }
        return bytes;
    };
    EXPECT_FALSE(amf3::decode(dictionary(true)));
    EXPECT_EQ(amf3::decode(dictionary(false)).value()["7"].toArray().size(), 1000);
}

// Of two members under one key, the first would be lost without a word.
TEST_F(Amf3, RefusesAValueThatNamesAMemberTwice) {
    const std::pair<const char*, const char*> cases[] = {
        // dictionaries whose keys differ in kind but are spelt the same
        {"11 05 00 04 01 04 07 06 03 31 04 08", nullptr},                             // 1 and "1"
        {"11 05 00 04 01 04 07 05 3f f0 00 00 00 00 00 00 04 08", nullptr},           // 1 and 1.0
        {"11 05 00 04 00 04 07 05 80 00 00 00 00 00 00 00 04 08", nullptr},           // 0 and -0
        {"11 05 00 05 7f f8 00 00 00 00 00 00 04 07 06 07 4e 61 4e 04 08", nullptr},  // NaN and "NaN"
        {"11 05 00 06 03 61 04 07 06 00 04 08", nullptr},                             // "a" twice
        {"11 05 00 04 01 04 07 06 05 30 31 04 08", R"({"1":7,"01":8})"},
        // objects, sealed, dynamic or both, and an array whose name is also an index
        {"0a 0b 01 03 61 04 01 03 61 04 02 01", nullptr},
        {"0a 23 01 03 61 03 61 04 01 04 02", nullptr},
        {"0a 1b 01 03 61 04 01 03 61 04 02 01", nullptr},
        {"09 03 03 30 04 01 01 04 02", nullptr},
        {"09 03 03 31 04 01 01 04 02", R"({"1":1,"0":2})"},
    };
    for (const auto& [hex, json] : cases) {
        const std::optional<Value> value = read(hex);
        EXPECT_EQ(value ? json::stringify(*value) : QString(), json ? QString(json) : QString()) << hex;
    }
}

// What was one byte array when read is written once, however often it is referred to; byte arrays that were
// read apart stay apart.
TEST_F(Amf3, BytesReadOnceAreWrittenOnce) {
    const char* const kept[] = {
        "09 07 01 0c 07 61 62 63 0c 02 0c 02",
        "09 07 01 0c 07 61 62 63 0c 07 61 62 63 0c 04",
        "0a 0b 01 03 61 0c 05 78 79 03 62 09 03 01 0c 02 01",
    };
    for (const char* hex : kept) EXPECT_EQ(write(read(hex).value()), hex);

    // A megabyte with 250 references to it.
    const int references = 250;
    QByteArray reply = QByteArray::fromHex("09 83 75 01 0c 80 c0 80 01") + QByteArray(1 << 20, 'x');
    for (int reference = 1; reference < references; ++reference) reply += QByteArray::fromHex("0c 02");
    const Value decoded = amf3::decode(reply).value();
    ASSERT_EQ(decoded.size(), references);
    EXPECT_EQ(amf3::encode(decoded), reply);
}

TEST_F(Amf3, LengthsCountsAndIndexesBeyondTheFormatWriteNothing) {
    const Record shared;
    const std::pair<Value, bool> cases[] = {
        {"abc", true},
        {"abcd", false},
        {QByteArray("abc"), true},
        {QByteArray("abcd"), false},
        {Array{1, 2, 3}, true},
        {Array{1, 2, 3, 4}, false},
        {Record{{"a", "b"}, {"c", "d"}, {"e", "d"}}, true},   // a reference to the fourth text
        {Record{{"a", "b"}, {"c", "d"}, {"e", "e"}}, false},  // and to the fifth
        {Record{{"a", Record()}, {"b", Record()}, {"c", shared}, {"d", shared}}, true},
        {Record{{"a", Record()}, {"b", Record()}, {"c", Record()}, {"d", shared}, {"e", shared}}, false},
        {Array{List(), List()}, true},
    };
    for (const auto& [value, fits] : cases) {
        const QByteArray bytes = amf3::encodeWithin(value, 3);
        EXPECT_EQ(!bytes.isEmpty(), fits) << json::stringify(value).toStdString();
        if (fits) {
            EXPECT_EQ(bytes, amf3::encode(value));
        }
    }
}

TEST_F(Amf3, RefusesMalformedInput) {
    const char* const unknownOrSurplus[] = {"12 01", "01 01", "0a 07 03 58 01", "0a 07 03 4c 04 01"};
    const char* const badReferences[] = {"06 00", "09 00", "0a 01"};
    const char* const cycles[] = {"09 03 01 09 00", "0a 0b 01 03 61 0a 00 01", "0a 07 03 4c 09 03 01 0a 00"};
    const char* const hugeLengths[] = {"06 ff ff ff ff",    "0c ff ff ff ff",    "09 ff ff ff ff 01",
                                       "0d ff ff ff ff 00", "11 ff ff ff ff 00", "0a ff ff ff f3 01"};
    for (const char* hex : unknownOrSurplus) EXPECT_FALSE(read(hex)) << hex;
    for (const char* hex : badReferences) EXPECT_FALSE(read(hex)) << hex;
    for (const char* hex : cycles) EXPECT_FALSE(read(hex)) << hex;
    for (const char* hex : hugeLengths) EXPECT_FALSE(read(hex)) << hex;

    const QByteArray whole =
        amf3::encode(Record{{"data", List(Array{1.5, "豆豆", Value::fromEpochMs(1), 300})}});
    for (int size = 0; size < whole.size(); ++size) EXPECT_FALSE(amf3::decode(whole.left(size))) << size;
}

TEST_F(Amf3, RefusesValuesThatAreUnsafeToWalk) {
    EXPECT_TRUE(read(QByteArray("090301").repeated(100) + "01"));
    EXPECT_FALSE(read(QByteArray("090301").repeated(100000) + "01"));

    // Flat on the wire, but each link refers to the one before.
    const Array chain{Array()};
    for (int link = 0; link < 200; ++link) chain.append(Array{chain[link]});
    EXPECT_FALSE(amf3::decode(amf3::encode(chain)));

    Value doubling = Array();
    for (int level = 0; level < 60; ++level) doubling = Array{doubling, doubling};
    EXPECT_FALSE(amf3::decode(amf3::encode(doubling)));

    const Value shared = Array(std::vector<Value>(50, "a shared record's worth of text"));
    EXPECT_TRUE(amf3::decode(amf3::encode(Array(std::vector<Value>(5000, shared)))));
}

}  // namespace
}  // namespace platform

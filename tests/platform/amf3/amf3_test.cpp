#include "platform/amf3/amf3.h"

#include <gtest/gtest.h>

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

/*
 * Checks the JSON reader and writer mainly by reading a text, writing it again and comparing the
 * result. The reader gives an empty result for anything malformed, and the writer puts null where
 * a value has no JSON form.
 */
#include "platform/value/json.h"

#include <gtest/gtest.h>

#include "platform/value/number.h"
#include "support/printers.h"

namespace platform {
namespace {

TEST(Json, ReadsBareScalarsAndKeepsTheOrderOfKeys) {
    const std::pair<const char*, const char*> cases[] = {
        {" 12 ", "12"},
        {"-1.5e+2", "-150"},
        {"13800138000", "13800138000"},
        {"null", "null"},
        {R"("\u8c46\u8C46\/\n\"\\\u0001")", R"("豆豆/\n\"\\\u0001")"},
        {R"({ "z" : [true, false, {}], "a" : [ ] })", R"({"z":[true,false,{}],"a":[]})"},
    };
    for (const auto& [text, compact] : cases) EXPECT_EQ(json::stringify(json::parse(text).value()), compact);
}

// Halves of characters beyond 16 bits that stand alone, in keys or texts, come back from a text stored as
// UTF-8.
TEST(Json, EveryKeyAndTextComesBackFromUtf8) {
    const char* const texts[] = {
        R"({"":"v","\ud800":1,"\udc00":2,"?":3})",
        R"(["😀\ud83d","\ude00😀","\ude00\ud83d"])",
    };
    for (const char* text : texts) {
        const QString written = json::stringify(json::parse(text).value());
        // Paired halves are written as the character itself, lone ones as escapes, since UTF-8 has
        // no form for them.
        EXPECT_EQ(written, text);
        EXPECT_EQ(QString::fromUtf8(written.toUtf8()), written);
    }
}

TEST(Json, RefusesWhatIsNotJson) {
    for (const char* text : {"", "{", "[1,]", "{a:1}", R"({"a" 1})", "01", "1.", "+1", "0x10", "tru", "1 2",
                             "\"open", "\"\n\"", R"("\x")", R"("\u12g4")"}) {
        EXPECT_FALSE(json::parse(text)) << text;
    }
    // Well formed, but nested too deeply to be accepted.
    EXPECT_FALSE(json::parse(QString(100000, '[') + QString(100000, ']')));
}

TEST(Json, WritesNullForWhatHasNoForm) {
    const Record record{{"gone", Value()}, {"list", List(Array{Value(), kNaN})}};
    record.set("self", record);
    // An absent value drops its key in a record but holds its place in a list, where a missing
    // element would shift the others.
    EXPECT_EQ(json::stringify(record), R"({"list":[null,null],"self":null})");
    // Ends the loop, so that the record no longer holds itself.
    record.remove("self");
}

}  // namespace
}  // namespace platform

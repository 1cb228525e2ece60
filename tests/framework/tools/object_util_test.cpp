/*
 * Checks copying, merging and reading of dynamic values, naming their types, and turning text back
 * into a value of a named type. The last of these reports errors in a message box, so its test
 * runs on the framework fixture; the others need no app.
 */
#include "framework/tools/object_util.h"

#include <gtest/gtest.h>

#include "platform/value/json.h"
#include "support/framework/framework_test.h"
#include "support/printers.h"

namespace kelo {
namespace {

using platform::json::stringify;

TEST(ObjectUtil, DeepCopyRenewsCollectionsAndSharesDates) {
    const Value date = Value::fromEpochMs(1000);
    const Record row{{"on", date}};
    // The same row stands in the list twice. Changing the first in the copy must touch neither the
    // copy's second row nor the original.
    const Record original{{"rows", ArrayList(Array{row, row})}};

    const Value copy = ObjectUtil::deepCopy(original);
    copy["rows"][0].set("on", nullptr);
    EXPECT_TRUE(copy["rows"].isList());
    EXPECT_EQ(copy["rows"][1]["on"], date);
    EXPECT_EQ(row["on"], date);
}

TEST(ObjectUtil, MergesAndReadsMembers) {
    const Record source{{"a", 1}, {"b", 2}};
    const Record target{{"a", nullptr}};
    // putAll2 adds just the members the target lacks, and a null member counts as present, so a
    // stays null. putAll then overwrites it with 1.
    ObjectUtil::putAll2(target, source);
    EXPECT_EQ(stringify(target), R"({"a":null,"b":2})");
    ObjectUtil::putAll(target, source);
    EXPECT_EQ(stringify(target), R"({"a":1,"b":2})");

    EXPECT_EQ(ObjectUtil::getField("plain", "label"), Value("plain"));
    EXPECT_EQ(ObjectUtil::getField(source, "label"), Value(nullptr));
}

TEST(ObjectUtil, NamesTheTypeOfAValue) {
    // Unsigned values above the signed range are named hexadecimal up to 0xFFFFFFFF; 2 to the
    // power of 32 is a plain number again. Collections and null are shown as JSON text.
    const std::tuple<Value, const char*, Value> cases[] = {
        {"3", "字符串", "3"},
        {false, "布尔型", false},
        {-3, "整型", -3},
        {3.5, "数值", 3.5},
        {0xFFFFFFFFU, "十六进制", "0xFFFFFFFF"},
        {0x1p32, "数值", 0x1p32},
        {Array{1, "a"}, "数组", R"([1,"a"])"},
        {ArrayList(Array{1, 2}), "列表", "[1,2]"},
        {nullptr, "对象", "null"},
    };
    for (const auto& [value, type, shown] : cases) {
        const Record described = ObjectUtil::getTypeAndValueString(value);
        EXPECT_EQ(described["type"], Value(type));
        EXPECT_EQ(described["value"], shown);
    }
}

using ValueByType = test::FrameworkTest;

TEST_F(ValueByType, ReadsATextOrSaysWhatIsWrong) {
    // Integers drop their fraction and wrap to 32 bits: 4294967295 becomes -1 when signed, and -1
    // becomes 4294967295 when hexadecimal. JSON of the wrong kind gives null for an array and an
    // empty list for a list, in both cases without a message.
    const std::array<const char*, 3> cases[] = {
        {"字符串", "12", R"("12")"},
        {"整型", "12.7", "12"},
        {"整型", "4294967295", "-1"},
        {"十六进制", " 0xFF ", "255"},
        {"十六进制", "-1", "4294967295"},
        {"数值", "abc", "0"},
        {"布尔型", "是", "true"},
        {"布尔型", "yes", "false"},
        {"数组", "{}", "null"},
        {"列表", "7", "[]"},
        {"对象", R"({"b":1,"a":2})", R"({"b":1,"a":2})"},
    };
    for (const auto& [type, text, json] : cases)
        EXPECT_EQ(stringify(ObjectUtil::getValueByType(type, text)), json);
    EXPECT_TRUE(ObjectUtil::getValueByType("列表", "[1,2]").isList());
    EXPECT_EQ(app.alertText(), "");

    // Text that can't be parsed and a type that isn't known both give null and a message, the
    // first naming the field passed as third argument.
    EXPECT_TRUE(ObjectUtil::getValueByType("列表", "[", "rows").isNull());
    EXPECT_TRUE(app.dismissAlert("'rows'格式错误，无法解析"));
    EXPECT_TRUE(ObjectUtil::getValueByType("日期", "1").isNull());
    EXPECT_TRUE(app.dismissAlert("类型错误：日期"));
}

}  // namespace
}  // namespace kelo

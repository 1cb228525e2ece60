/*
 * Checks trimming, placeholders, character filters, paths, affix tests and pinyin initials by
 * comparing results with fixed texts.
 */
#include "framework/tools/string_util.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace kelo {
namespace {

TEST(StringUtil, RewritesTexts) {
    // A placeholder is replaced together with the space after it, so the last {0}, which has none,
    // stays. A single array argument is spread over the placeholders. A negative repeat count
    // gives the text once, and an empty filter removes everything while an absent one removes
    // nothing.
    const std::pair<QString, const char*> cases[] = {
        {StringUtil::trim(" \t\r\n\fa b\n"), "a b"},
        {StringUtil::trim("　a\v"), "　a\v"},
        {StringUtil::trim("  "), ""},
        {StringUtil::removeWhitespace(" a b\n　"), "ab　"},
        {StringUtil::trimArrayElements(" a , b,,c ", ","), "a,b,,c"},
        {StringUtil::substitute("{0} and {1} {0}", {"x", 2}), "xand 2{0}"},
        {StringUtil::substitute("{0} {1} ", {Value(Array{"x", "y"})}), "xy"},
        {StringUtil::repeat("ab", 3), "ababab"},
        {StringUtil::repeat("ab", 0), ""},
        {StringUtil::repeat("ab", -2), "ab"},
        {StringUtil::restrict("a1b2", "^0-9"), "ab"},
        {StringUtil::restrict("a1b2", ""), ""},
        {StringUtil::restrict("a1b2", std::nullopt), "a1b2"},
        {StringUtil::formatAsPath(R"(a//b\c:d?".png)"), "a/b/cd.png"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(StringUtil, AffixesAreTheFirstMatchOfAnExpression) {
    EXPECT_TRUE(StringUtil::endsWith("12月", "月"));
    // The first match of 月 is at index 1, not at the end, so the answer is false although the text
    // ends with it.
    EXPECT_FALSE(StringUtil::endsWith("3月~6月", "月"));
    EXPECT_FALSE(StringUtil::endsWith("a", "ab"));
    EXPECT_TRUE(StringUtil::startsWith("kelo-yumo", "kelo.y"));
    EXPECT_FALSE(StringUtil::startsWith("xqiniu:", "qiniu:"));
    EXPECT_TRUE(StringUtil::startsWith("", ""));
    EXPECT_FALSE(StringUtil::startsWith("", ".*"));
}

TEST(StringUtil, EveryCommonCharacterHasAPinyinInitial) {
    // The letters i, u and v are absent because no pinyin syllable begins with them.
    EXPECT_EQ(StringUtil::convertStringToPinyin("啊芭擦搭蛾发噶哈击喀垃妈拿哦啪期然撒塌挖昔压匝座"),
              "abcdefghjklmnopqrstwxyzz");
    EXPECT_EQ(StringUtil::convertStringToPinyin("所学雪迅"), "sxxx");
    EXPECT_EQ(StringUtil::convertStringToPinyin("A，亍😀"), "A，亍😀");
}

}  // namespace
}  // namespace kelo

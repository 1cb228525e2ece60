/*
 * Checks number formatting, amounts written in Chinese capital numerals, and the least and
 * greatest values of columns and lists, mostly with tables of input and expected result.
 */
#include "framework/tools/math_util.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace kelo {
namespace {

TEST(MathUtil, ToFixedRoundsHalfUpAndDropsAZeroFraction) {
    // A half goes towards positive infinity, so 2.5 becomes 3 but -2.5 becomes -2. A result of
    // zero loses its minus sign. Null counts as 0, while text that isn't a number gives an empty
    // string.
    const std::tuple<Value, int, const char*> cases[] = {
        {75, 0, "75"},        {-4.6, 0, "-5"},
        {-2.5, 0, "-2"},      {2.5, 0, "3"},
        {-0.3, 0, "0"},       {3, 2, "3"},
        {3.14159, 2, "3.14"}, {3.1, 2, "3.10"},
        {2.999, 2, "3"},      {-0.05, 2, "-0.05"},
        {"1.25", 1, "1.3"},   {"abc", 0, ""},
        {nullptr, 1, "0"},    {1e12, 1, "1000000000000"},
    };
    for (const auto& [value, decimals, expected] : cases)
        EXPECT_EQ(MathUtil::ToFixed(value, decimals), expected);
}

TEST(MathUtil, WritesAmountsInCapitalNumerals) {
    // Digits go in groups of four, and a run of zeros is written once. 1002003004 splits into 10,
    // 0200 and 3004: the middle group has no thousands, so 零 comes before 贰佰万. 整 ends an amount
    // without jiao and fen. The range runs from 0 to just below 1e12.
    const std::pair<double, const char*> cases[] = {
        {0, "零元整"},
        {0.05, "伍分"},
        {0.55, "伍角伍分"},
        {1.05, "壹元零伍分"},
        {12.5, "壹拾贰元伍角"},
        {1010, "壹仟零壹拾元整"},
        {1e4, "壹万元整"},
        {10001, "壹万零壹元整"},
        {101000, "壹拾万壹仟元整"},
        {10010000.5, "壹仟零壹万元伍角"},
        {1e8, "壹亿元整"},
        {1e8 + 1, "壹亿零壹元整"},
        {1e8 + 1e4, "壹亿零壹万元整"},
        {1002003004, "壹拾亿零贰佰万叁仟零肆元整"},
        {1e12 - 0.01, "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
        {1e12, "数值超出范围"},
        {-1, "数值超出范围"},
        {kNaN, "数值超出范围"},
    };
    for (const auto& [amount, expected] : cases) EXPECT_EQ(MathUtil::numToCNY(amount), expected);
}

TEST(MathUtil, BoundsAColumnByItsValueAndItsType) {
    const auto march = static_cast<double>(QDate(2014, 3, 1).startOfDay().toMSecsSinceEpoch());
    // A readable value is its own bound, and an unreadable one falls back to the limits of the
    // type. As an upper bound 1e10 is held to 2147483647, but as a lower one it stays.
    const std::tuple<const char*, Value, double, double> cases[] = {
        {"整型", nullptr, -2147483647, 2147483647},
        {"整型", 1e10, 1e10, 2147483647},
        {"长整型", "x", -0x1p63, 0x1p63},
        {"浮点型", "2.5", 2.5, 2.5},
        {"日期型(短)", "2014-03", march, march},
        {"日期型", "soon", 0, MathUtil::maxNumber},
        {"日期型(年)", nullptr, 0, MathUtil::maxNumber},
    };
    for (const auto& [type, value, lower, upper] : cases) {
        EXPECT_EQ(MathUtil::getMinVlaue(type, value), lower) << type;
        EXPECT_EQ(MathUtil::getMaxVlaue(type, value), upper) << type;
    }
}

TEST(MathUtil, FindsTheExtremesOfWhatReadsAsNumbers) {
    const MinMax range = MathUtil::getMinAndMax(Array{-3, "x", "-7"});
    EXPECT_EQ(std::pair(range.min, range.max), std::pair(-7.0, -3.0));
    EXPECT_EQ(MathUtil::getMinAndMaxByField(Array{nullptr, Record(), Record{{"v", 4}}}, "v").min, 4);
    // With nothing to compare, the maximum stays at minNumber.
    EXPECT_EQ(MathUtil::getMinAndMax(nullptr).max, MathUtil::minNumber);
}

}  // namespace
}  // namespace kelo

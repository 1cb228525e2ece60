/*
 * Checks colour arithmetic and the conversion of colours to and from hexadecimal text, with pairs
 * of actual and expected values.
 */
#include "framework/tools/color_util.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace kelo {
namespace {

TEST(ColorUtil, WorksChannelByChannel) {
    // Channels are cut off at 0 and 255: F0 + 20 stops at FF, and 05 - 10 stops at 00. The second
    // brightness function works in percent: 50 moves 128 halfway to 255, to 191 or BF, and -50
    // halves it to 40. A leading # isn't understood and gives 0.
    const std::pair<Color, Color> cases[] = {
        {ColorUtil::plus(0xFF0000, 0.5, 0x0000FF, 0.5), 0x7F007F},
        {ColorUtil::adjustBrightness(0xF01005, 32), 0xFF3025},
        {ColorUtil::adjustBrightness(0xF01005, -16), 0xE00000},
        {ColorUtil::adjustBrightness2(0x808080, -50), 0x404040},
        {ColorUtil::adjustBrightness2(0x808080, 50), 0xBFBFBF},
        {ColorUtil::rgbMultiply(0xFF8000, 0x8080FF), 0x804000},
        {ColorUtil::HEXToUint("FF8800"), 0xFF8800},
        {ColorUtil::HEXToUint("0Xff8800"), 0xFF8800},
        {ColorUtil::HEXToUint("#FF8800"), 0},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(ColorUtil, PadsItsTexts) {
    // The text without alpha is padded to six digits, but a longer value isn't cut. With alpha, a
    // value whose top byte is 0 is written as opaque, so FF gains a leading FF.
    EXPECT_EQ(ColorUtil::RGBToHEX(0xFF), "0x0000FF");
    EXPECT_EQ(ColorUtil::RGBToHEX(0x10000FF), "0x10000FF");
    EXPECT_EQ(ColorUtil::ARGBToHEX(0xFF), "0xFF0000FF");
    EXPECT_EQ(ColorUtil::ARGBToHEX(0x10000FF), "0x010000FF");
}

}  // namespace
}  // namespace kelo

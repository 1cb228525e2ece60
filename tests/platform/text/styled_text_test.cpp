#include "platform/text/styled_text.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace platform {
namespace {

using Runs = std::vector<StyledText::Run>;

Runs runsOf(const StyledText& text) {
    return {text.runs().begin(), text.runs().end()};
}

TEST(StyledText, MergesOverlappingFormatsAndCutsRangesToTheText) {
    StyledText text("abcdef");
    text.applyFormat(-5, 4, {.color = 1, .bold = true});
    text.applyFormat(2, 99, {.color = 2});
    text.applyFormat(5, 3, {.italic = true});
    text.applyFormat(7, 9, {.italic = true});
    EXPECT_EQ(
        runsOf(text),
        (Runs{{0, 2, {.color = 1, .bold = true}}, {2, 4, {.color = 2, .bold = true}}, {4, 6, {.color = 2}}}));

    text.clearFormat(1, 99);
    EXPECT_EQ(runsOf(text), (Runs{{0, 1, {.color = 1, .bold = true}}, {1, 6, {}}}));
    EXPECT_EQ(text.text(), "abcdef");
}

TEST(StyledText, ReplacementContinuesTheFormatBeforeIt) {
    StyledText text("abcd");
    text.applyFormat(0, 2, {.bold = true});
    text.replace(2, 3, u"XY");
    EXPECT_EQ(text.text(), "abXYd");
    EXPECT_EQ(runsOf(text), (Runs{{0, 4, {.bold = true}}, {4, 5, {}}}));
}

}  // namespace
}  // namespace platform

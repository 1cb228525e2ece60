/*
 * Checks two layers of styled text: formats shared so that equal ones are one stored object, and
 * the runs that lay those formats over a text. Runs are compared by the values of their formats,
 * so a failed test can show what differs.
 */
#include "platform/text/styled_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/printers.h"

namespace platform {
namespace {

// A run with its format copied out by value; `end` is one past its last character.
struct Span {
    int begin = 0;
    int end = 0;
    TextFormat format;

    bool operator==(const Span&) const = default;
};
using Runs = std::vector<Span>;

Runs runsOf(const StyledText& text) {
    Runs runs;
    for (const StyledText::Run& run : text.runs()) runs.push_back({run.begin, run.end, *run.format});
    return runs;
}

TEST(SharedFormat, EqualFormatsAreStoredOnce) {
    const SharedFormat bold(TextFormat{.bold = true});
    // Compares addresses, not values: both must point at one object, which `bold` keeps alive
    // meanwhile.
    EXPECT_EQ(&*bold, &*SharedFormat(TextFormat{.bold = true}));
    EXPECT_EQ(*SharedFormat(), TextFormat());
    EXPECT_EQ(SharedFormat(), SharedFormat(TextFormat()));
    // The two zeros compare equal but differ in their bits, so a lookup by bits alone would store
    // them twice.
    EXPECT_EQ(SharedFormat(TextFormat{.size = 0.0}), SharedFormat(TextFormat{.size = -0.0}));
    // A number that is none is found again as well.
    const SharedFormat notANumber(TextFormat{.leading = std::nan("")});
    // NaN is not equal to itself, so a lookup by plain comparison would miss the stored format.
    EXPECT_EQ(notANumber, SharedFormat(TextFormat{.leading = std::nan("")}));

    // Each differs from the first in one member only.
    const TextFormat formats[] = {
        {.font = "a", .size = 12, .align = TextAlign::Left},
        {.font = "b", .size = 12, .align = TextAlign::Left},
        {.font = "a", .size = 12.5, .align = TextAlign::Left},
        {.font = "a", .size = 12, .align = TextAlign::Right},
        {.font = "a", .size = 12, .color = 0, .align = TextAlign::Left},
    };
    std::vector<SharedFormat> held(std::begin(formats), std::end(formats));
    for (std::size_t i = 0; i < held.size(); ++i) {
        EXPECT_EQ(*held[i], formats[i]);
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(held[i], held[j]) << i << " " << j;
    }
    // Given back by all, and taken again.
    held.clear();
    EXPECT_EQ(*SharedFormat(formats[1]), formats[1]);
}

TEST(StyledText, MergesOverlappingFormatsAndCutsRangesToTheText) {
    StyledText text("abcdef");
    // The arguments are a begin and an end: -5 to 4 is cut to 0 to 4, and 2 to 99 to 2 to 6. The
    // range from 5 to 3 is empty and the one from 7 lies past the text, so neither italic shows.
    text.applyFormat(-5, 4, {.color = 1, .bold = true});
    text.applyFormat(2, 99, {.color = 2});
    text.applyFormat(5, 3, {.italic = true});
    text.applyFormat(7, 9, {.italic = true});
    EXPECT_EQ(
        runsOf(text),
        (Runs{{0, 2, {.color = 1, .bold = true}}, {2, 4, {.color = 2, .bold = true}}, {4, 6, {.color = 2}}}));

    text.clearFormat(1, 99);
    // The cleared characters had different formats before and now form one run.
    EXPECT_EQ(runsOf(text), (Runs{{0, 1, {.color = 1, .bold = true}}, {1, 6, {}}}));
    EXPECT_EQ(text.text(), "abcdef");
}

TEST(StyledText, ReplacementContinuesTheFormatBeforeIt) {
    StyledText text("abcd");
    text.applyFormat(0, 2, {.bold = true});
    // "XY" takes the place of "c" and becomes bold like the "b" before it, while "d" moves to 4
    // and stays plain.
    text.replace(2, 3, u"XY");
    EXPECT_EQ(text.text(), "abXYd");
    EXPECT_EQ(runsOf(text), (Runs{{0, 4, {.bold = true}}, {4, 5, {}}}));
}

}  // namespace
}  // namespace platform

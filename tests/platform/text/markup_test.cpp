/*
 * Checks how markup becomes styled text and how plain text is escaped to survive that reading.
 * Malformed input never fails: what is not understood stays as text or is passed over.
 */
#include "platform/text/markup.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <random>

#include "support/printers.h"

namespace platform {
namespace {

TEST(Markup, ShowsItsText) {
    // Entities are decoded once, so an escaped ampersand before "lt;" yields the text of an entity
    // and not a bracket. Half a surrogate pair and the code 0 are no characters and stay as
    // written.
    const std::pair<QString, QString> cases[] = {
        {"a  b<br/>c<BR>d\ne", "a  b\nc\nd\ne"},
        {"&lt;&gt;&amp;lt;&quot;&apos;&nbsp;&#23453;&#x1F600;", "<>&lt;\"'\u00A0宝😀"},
        {"&; &bogus; &#xD800; &#0; & x", "&; &bogus; &#xD800; &#0; & x"},
        {"1 < 2 > 0 <3 <宝宝> <b", "1 < 2 > 0 <3 <宝宝> <b"},
        {"<img src='x.png'>a</p></font></b>", "a"},
    };
    for (const auto& [markup, text] : cases) EXPECT_EQ(readMarkup(markup).text(), text);
}

TEST(Markup, NestsFontsAndToleratesOverlap) {
    // Closing the outer font before the bold leaves "d" bold and nothing else. The size "big" and
    // the colour "red" are passed over, a self-closed italic covers no text, and tags left open
    // hold to the end.
    const StyledText text = readMarkup(
        u"<font size='31.5' COLOR = \"#17B3ED\">a<b><font face='Heiti SC' size=20>b</font>c</font>d</b>"
        "<font size='big' color='red'>e<i/>f<u><i>g");
    EXPECT_EQ(text.formatAt(0), (TextFormat{.size = 31.5, .color = 0x17B3ED}));
    EXPECT_EQ(text.formatAt(1),
              (TextFormat{.font = "Heiti SC", .size = 20, .color = 0x17B3ED, .bold = true}));
    EXPECT_EQ(text.formatAt(2), (TextFormat{.size = 31.5, .color = 0x17B3ED, .bold = true}));
    EXPECT_EQ(text.formatAt(3), (TextFormat{.bold = true}));
    EXPECT_EQ(text.formatAt(5), TextFormat());
    EXPECT_EQ(text.formatAt(6), (TextFormat{.italic = true, .underline = true}));
}

TEST(Markup, EscapedTextReadsBackUnchanged) {
    // Pieces that join into tags and entities by chance: "&#", "x", "41" and ";" in a row would
    // read as "A".
    const QStringList pieces{"<",  ">",    "</", "&", ";",  "&#",   "x",    "41", "'", "\"",
                             "<b", "font", " ",  "=", "\n", "\r\n", "size", "宝", "😀", "&amp;"};
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        QString text;
        for (int count = 0; count < 12; ++count) text += pieces[static_cast<int>(random() % pieces.size())];
        ASSERT_EQ(readMarkup(escapeMarkup(text)), StyledText(text)) << text.toStdString();
        ASSERT_LE(readMarkup(text).length(), text.size());
    }
}

TEST(Markup, ReadsLongHostileInput) {
    constexpr int kCount = 100'000;
    // No tag is ever closed by a bracket, so all four characters of each repeat stay as text.
    EXPECT_EQ(readMarkup(QString("<a &").repeated(kCount)).length(), 4 * kCount);
    // 100,000 fonts are open at once, yet their equal formats make a single run.
    EXPECT_EQ(readMarkup(QString("<font size=9>a").repeated(kCount)).runs().size(), 1U);
}

}  // namespace
}  // namespace platform

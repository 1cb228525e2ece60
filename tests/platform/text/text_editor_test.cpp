/*
 * Checks the filter for typed characters on its own, then an editor that applies it together with
 * a length limit. Setting content bypasses both rules, and a refused edit returns false.
 */
#include "platform/text/text_editor.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/text/restrict.h"
#include "support/printers.h"

namespace platform {
namespace {

TEST(Restrict, FollowsTheList) {
    const std::array<QString, 3> cases[] = {
        {"a1b2", "0-9", "12"}, {"a1b2", "^0-9", "ab"},           {"almZ", "a-z^m", "al"}, {"ab", "", ""},
        {"!5a", "-9", "!5"},   {"a-^\\b", "\\-\\^\\\\", "-^\\"}, {"abc", "^a-c^b", "b"},
    };
    for (const auto& [text, list, allowed] : cases)
        EXPECT_EQ(applyRestrict(text, list), allowed) << list.toStdString();
}

TEST(TextEditor, RulesBindTypingOnly) {
    TextEditor editor;
    const TypingRules rules{.restrict = "0-9", .maxChars = 3};
    editor.setContent(StyledText("abcd"));
    EXPECT_FALSE(editor.type("1", rules));

    editor.select(1, 4);
    EXPECT_FALSE(editor.type("x", rules));
    EXPECT_EQ(editor.selectedText(), "bcd");
    // The three selected characters make way, so one of the three allowed is used. The filter and
    // the single line leave "123", of which "12" fits.
    EXPECT_TRUE(editor.type("1x\n23", rules));
    EXPECT_EQ(editor.content().text(), "a12");
    EXPECT_EQ(editor.caret(), 3);
}

TEST(TextEditor, NeverSplitsACharacter) {
    TextEditor editor;
    // Lengths count UTF-16 units: 2 + 1 + 2 make 5, and a third emoji would need 7, so the sixth
    // unit stays unused.
    editor.type("😀\r\n😀😀", {.restrict = {}, .maxChars = 6, .multiline = true});
    EXPECT_EQ(editor.content().text(), "😀\n😀");
    EXPECT_FALSE(editor.eraseForward());
    EXPECT_TRUE(editor.eraseBackward());
    editor.select(0, 0);
    EXPECT_FALSE(editor.eraseBackward());
    EXPECT_TRUE(editor.eraseForward());
    EXPECT_EQ(editor.content().text(), "\n");
}

}  // namespace
}  // namespace platform

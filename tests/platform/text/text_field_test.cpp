/*
 * Drives text fields on a stage of 720 by 1280 through touches, keys and composed input, and
 * checks their measures, their text and the pixels they draw. The fixture puts fields on the stage
 * and counts the edits that an input reports. Most expected numbers follow from one font size: at
 * size 30 a Chinese character is 30 wide and a line is 1.3 × 30 = 39 high, inside a gutter of 2.
 * Tests that draw either take a snapshot of one field or render the whole stage.
 */
#include "platform/text/text_field.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>

#include "platform/display/renderer.h"
#include "platform/display/stage.h"
#include "support/platform/test_host.h"
#include "support/printers.h"

namespace platform {
namespace {

/// The number of pixels that a field inks, also outside its box.
int inkOf(const TextField& field) {
    const QImage image = Renderer::snapshot(field, QRectF(-50, -50, 500, 400), 1);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // A pixel at the edge of a glyph counts only when it is at least about half covered.
        for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 127 ? 1 : 0;
    }
    return count;
}

class TextFieldTest : public testing::Test {
protected:
    void TearDown() override {
        // The stage must be let go before the collection, or it would still hold its fields while
        // collect() runs.
        stage_ = nullptr;
        Object::collect();
    }

    TextField& addField(const QString& text, double width = 300, double height = 100) {
        auto& field = stage_->add<TextField>();
        field.setDefaultTextFormat({.font = "微软雅黑", .size = 30});
        field.setSize(width, height);
        field.setText(text);
        return field;
    }

    // The text is set before the listener, so edits_ counts only what a test does afterwards. The
    // tap lands right of a short text but inside the box, which gives the field the focus and puts
    // the caret at the end.
    TextField& addInput(const QString& text) {
        auto& field = addField(text);
        field.setEditable(true);
        field.setEditListener([this] { ++edits_; });
        tap({290, 20});
        return field;
    }

    void tap(QPointF position) {
        stage_->finger().press(position);
        stage_->finger().release(position);
    }

    bool press(int code, bool shift = false) { return stage_->keyDown({code, {}, shift, false}); }
    // The last flag marks a shortcut, the one before it the shift key.
    void shortcut(int code) { stage_->keyDown({code, {}, false, true}); }

    Ref<Stage> stage_ = create<Stage>(QSizeF(720, 1280));
    int edits_ = 0;
};

TEST_F(TextFieldTest, MeasuresLinesByTheirLargestSize) {
    auto& field = addField("");
    EXPECT_EQ(field.textHeight(), 0);
    // A format given in part changes only the parts it names: the size stays 30, as the heights
    // below show.
    field.setDefaultTextFormat({.leading = 10});
    field.setHtmlText("<font size='31.5'>宝宝成长</font>\r\n天<br/>");
    EXPECT_EQ(field.textWidth(), 126);
    EXPECT_EQ(field.numLines(), 3);
    // The break at the end opens a third, empty line, which takes the default size. Leading counts
    // between lines only, so twice for three lines: 118.95 + 20 = 138.95.
    EXPECT_DOUBLE_EQ(field.textHeight(), 1.3 * (31.5 + 30 + 30) + 2 * 10);
    // The four characters and both halves of "\r\n" take indexes 0 to 5, so the second line starts
    // at 6.
    EXPECT_EQ(field.getLineIndexOfChar(5), 0);
    EXPECT_EQ(field.getLineIndexOfChar(6), 1);
    // The first line takes 40.95 and the leading 10 below the gutter of 2, so the second runs from
    // 52.95 to 91.95.
    EXPECT_EQ(field.getLineIndexAtPoint(5, 70), 1);
    EXPECT_EQ(field.getLineIndexAtPoint(-5, 70), -1);
}

TEST_F(TextFieldTest, WrapsInsideGutterAndMargins) {
    auto& field = addField("宝宝成长", 10);
    field.setDefaultTextFormat({.leftMargin = 10, .rightMargin = 6});
    EXPECT_EQ(field.textWidth(), 120);
    field.setWordWrap(true);
    // A width of 10 has room for no character, yet each line still takes one.
    EXPECT_EQ(field.numLines(), 4);
    // The exact fit: 4 × 30 for the text, 10 + 6 for the margins and 2 × 2 for the gutters. One
    // less wraps the last character.
    field.setWidth(140);
    EXPECT_EQ(field.numLines(), 1);
    field.setWidth(139);
    EXPECT_EQ(field.numLines(), 2);
    // Widths passed through unmeasured, and wrapping turned off and on, leave the measures right.
    field.setWidth(50);
    field.setWidth(139);
    EXPECT_EQ(field.numLines(), 2);
    field.setWordWrap(false);
    EXPECT_EQ(field.numLines(), 1);
    field.setWordWrap(true);
    EXPECT_EQ(field.numLines(), 2);
}

TEST_F(TextFieldTest, AlignsEachLineAndShowsTheBeginningOfOneTooWide) {
    auto& field = addField("宝宝");
    field.setDefaultTextFormat({.align = TextAlign::Center});
    // The text is 2 × 30 wide, so it starts at (300 - 60) / 2.
    EXPECT_EQ(field.shownTextBounds(), QRectF(120, 2, 60, 39));
    field.setTextFormat(TextFormat{.align = TextAlign::Right, .rightMargin = 8});
    // The right edge is 300 less the gutter of 2 and the margin of 8.
    EXPECT_EQ(field.shownTextBounds().right(), 290);
    field.setWidth(40);
    // The line of 60 no longer fits, so it starts at the left gutter despite its alignment and is
    // cut at the edge of the box: 40 - 2 = 38.
    EXPECT_EQ(field.shownTextBounds(), QRectF(2, 2, 38, 39));

    // New text drops the format laid over the old one and returns to the default.
    field.setText("宝宝");
    EXPECT_EQ(field.getTextFormat(0), field.defaultTextFormat());
}

TEST_F(TextFieldTest, ShowsALineWholeOrNotAtAll) {
    const int oneLine = inkOf(addField("国g"));
    // The only line is drawn whole even in a box lower than the line. Ink outside the box counts
    // too, so nothing is hidden from the comparison.
    EXPECT_NEAR(inkOf(addField("国g", 300, 20)), oneLine, oneLine / 10.0);
    // The second line runs from 41 to 80. A height of 60 leaves it out entirely, and 74 already
    // shows all its ink.
    EXPECT_EQ(inkOf(addField("国g\n国g", 300, 60)), oneLine);
    EXPECT_EQ(inkOf(addField("国g\n国g", 300, 74)), 2 * oneLine);
}

TEST_F(TextFieldTest, RendersOnlyWhatIsInSightAndRepaintsOnlyAfterAChange) {
    const QString text = QString("宝宝今天会走路了\n").repeated(1000);
    auto& field = addField(text, 300, 40000);
    field.setY(-20000);
    QImage frame(720, 1280, QImage::Format_RGB32);
    stage_->render(frame);
    EXPECT_GT(RasterCache::totalBytes(), 0);
    // One picture of the whole text would take about 300 × 39000 × 4 bytes, over ten times the
    // frame, so only the part near the stage can have been kept.
    EXPECT_LT(RasterCache::totalBytes(), frame.sizeInBytes());

    // Setting what is already set must not ask for a new painting.
    field.setText(text);
    field.setDefaultTextFormat({.size = 30});
    field.setWidth(300);
    EXPECT_FALSE(stage_->needsPaint());

    const QImage before = frame.copy();
    field.setTextColor(0xFF0000);
    stage_->render(frame);
    EXPECT_NE(frame, before);
}

TEST_F(TextFieldTest, OnlyAnInputTakesTheFocusAndADragSelects) {
    auto& input = addInput("宝宝成长");
    EXPECT_EQ(input.caretIndex(), 4);
    addField("按钮").setY(200);
    tap({20, 220});
    EXPECT_TRUE(input.hasFocus());

    // The gaps between characters lie at 2, 32, 62, 92 and 122. The drag from 35 to 90 snaps to 32
    // and 92, so it selects the two middle characters.
    stage_->finger().press({35, 20});
    stage_->finger().move({90, 20});
    stage_->finger().release({90, 20});
    stage_->keyDown({'A', "a"});
    EXPECT_EQ(input.text(), "宝a长");
}

TEST_F(TextFieldTest, KeysMoveSelectAndEdit) {
    auto& input = addInput("一二三");
    // On a single line the field leaves the enter key unhandled, so it is free for others.
    EXPECT_FALSE(press(key::enter));
    EXPECT_FALSE(press(key::back));
    input.setMultiline(true);
    press(key::enter);
    stage_->inputText("四");
    // From the end of the second line the caret goes up to index 1, and the next step selects
    // "二三". Cutting leaves "一\n四", pasting after "四" gives "一\n四二三", and the backspace at the
    // start of that line joins the two.
    press(key::up);
    press(key::end, true);
    shortcut('X');
    press(key::down);
    shortcut('V');
    press(key::home);
    press(key::backspace);
    EXPECT_EQ(input.text(), "一四二三");
    // Enter, "四", the cut, the paste and the backspace; moving and selecting count as no edit.
    EXPECT_EQ(edits_, 5);
}

TEST_F(TextFieldTest, ComposedTextShowsButCountsOnlyOnceCommitted) {
    auto& input = addInput("好");
    input.setMaxChars(3);
    stage_->inputText({}, "baobao");
    EXPECT_EQ(input.shownText(), "好baobao");
    EXPECT_EQ(input.text(), "好");
    EXPECT_EQ(edits_, 0);

    // Two of the three committed characters fit beside "好". The "m" still being composed vanishes
    // with the focus.
    stage_->inputText("宝宝们", "m");
    stage_->setFocus(nullptr);
    EXPECT_EQ(input.shownText(), "好宝宝");
    EXPECT_EQ(edits_, 1);
}

TEST_F(TextFieldTest, APasswordIsNeitherShownNorCopied) {
    auto& input = addInput("secret");
    input.setDisplayAsPassword(true);
    // A known text on the clipboard shows that the cut wrote nothing there.
    QGuiApplication::clipboard()->setText("before");
    shortcut('A');
    shortcut('X');
    EXPECT_EQ(input.shownText(), "••••••");
    EXPECT_EQ(input.text(), "secret");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST_F(TextFieldTest, ScrollsToKeepTheCaretInTheBox) {
    auto& input = addInput("");
    input.setMultiline(true);
    const auto caretShows = [&] { return QRectF(0, 0, 300, 100).contains(input.textInputState()->caret); };
    // Nine lines are 351 high and the last is 900 wide, so the field must scroll both ways to show
    // the caret.
    stage_->inputText(QString("一\n").repeated(8) + QString("长").repeated(30));
    EXPECT_TRUE(caretShows());
    press(key::home);
    EXPECT_TRUE(caretShows());
    shortcut(key::home);
    // The gutter on both sides means that nothing is scrolled any more.
    EXPECT_EQ(input.shownTextBounds().topLeft(), QPointF(2, 2));
    EXPECT_EQ(input.getLineIndexAtPoint(5, 5), 0);
}

TEST_F(TextFieldTest, DrawsMixedMarkup) {
    auto& field = addField("", 680, 600);
    field.moveTo(20, 20);
    field.setWordWrap(true);
    field.setHtmlText(
        "<font color='#999999'>本阶段任务</font><br/><font size='60' color='#17B3ED'>128</font>项&nbsp;▲<br/>"
        "<b>宝宝</b>今天第一次自己<u>走了五步</u>，<i>Great job</i>！  大家都很高兴，奶奶说：“再来一次。”"
        "<font size='23'>Åjgy 2024年02月29日 &lt;3 …</font>");
    auto& input = addField("13800138000", 460, 43);
    input.moveTo(20, 400);
    input.setEditable(true);
    stage_->setFocus(&input);
    input.setSelection(3, 7);
    auto& password = addField("secret", 460, 43);
    password.moveTo(20, 460);
    password.setDisplayAsPassword(true);

    QImage frame(720, 1280, QImage::Format_RGB32);
    stage_->render(frame);
    test::saveScreenshot(frame, "text-markup");
    int accentPixels = 0;
    // The row at 100 crosses the large "128", whose line starts at 20 + 2 + 39 = 61 and is 78
    // high. Only pixels in the exact colour count, so blended edges don't.
    for (int x = 20; x < 120; ++x) accentPixels += frame.pixel(x, 100) == 0xFF17B3ED ? 1 : 0;
    EXPECT_GT(accentPixels, 5);
}

/// The pixels that are neither grey nor transparent: what a one-coloured glyph or the box of a missing one
/// never inks.
int colouredPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The distance between the strongest and the weakest channel is 0 for grey; (200, 190,
            // 195) gives 10, well below the limit of 60.
            const int spread = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) -
                               std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            count += qAlpha(pixel) > 127 && spread > 60 ? 1 : 0;
        }
    }
    return count;
}

// The bottle has no glyph in the CJK font, and the laughing face has a plain outline in other fonts.
TEST_F(TextFieldTest, DrawsEmojiInColour) {
    const std::pair<QString, QString> cases[] = {{"🍼", "bottle"}, {"😂", "laughing"}};
    for (const auto& [emoji, name] : cases) {
        auto& field = addField("宝宝" + emoji);
        // Each character of the name is 30 wide, after a gutter of 2.
        const QImage image = Renderer::snapshot(field, QRectF(0, 0, 300, 100), 1);
        test::saveScreenshot(image, "text-emoji-" + name);
        EXPECT_EQ(colouredPixels(image.copy(0, 0, 62, 100)), 0);
        EXPECT_GT(colouredPixels(image.copy(62, 0, 238, 100)), 50) << emoji.toStdString();
    }
}

}  // namespace
}  // namespace platform

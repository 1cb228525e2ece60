/*
 * Splits a styled text at its breaks, shapes each paragraph with a `QTextLayout` and stacks the
 * resulting lines from the top down. The constructor does all the shaping through `addParagraph`
 * and `addLine`; later queries and drawing look up a placed line and ask its paragraph's shaped
 * layout. Shaping runs in units `kShapingScale` times larger than stage units, so values are
 * scaled on the way in and out. Character indexes are counted in the whole text here but from the
 * paragraph's start inside Qt. Horizontal positions are worked out on use, from the box width set
 * last.
 */
#include "platform/text/text_layout.h"

#include <QList>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/text/fonts.h"

namespace platform {
namespace {

/// The middle of a Chinese character lies this share of the size above the baseline.
constexpr double kGlyphMiddle = 0.38;
/// Widths are rounded to this step, which hides the noise of Qt's fixed-point advances. Wrapping allows as
/// much again, so that a text fits a box that was sized to its own measured width.
constexpr double kWidthStep = 0.125;
/// In shaping units; near the largest width that Qt's fixed-point lines take.
constexpr double kUnlimitedWidth = 8e6;

bool isBreak(QChar character) {
    return character == u'\n' || character == u'\r';
}

double finiteOrZero(std::optional<double> number) {
    return number && std::isfinite(*number) ? *number : 0;
}

// Qt counts format ranges from the paragraph's start, so runs are cut to the paragraph and
// shifted. For a paragraph from 10 to 20, a run from 5 to 14 becomes start 0, length 4.
QList<QTextLayout::FormatRange> formatRanges(const StyledText& text, int begin, int end,
                                             const TextFormat& defaults) {
    QList<QTextLayout::FormatRange> ranges;
    for (const StyledText::Run& run : text.runsIn(begin, end)) {
        // Such a run keeps the font that the `QTextLayout` was built with, so it needs no range.
        if (run.format == SharedFormat()) continue;
        QTextCharFormat format;
        format.setFont(shapingFont(defaults.merged(*run.format)));
        // Without a colour of its own a run gets no foreground, and Qt then uses the painter's
        // pen, which `draw` sets.
        if (run.format->color) format.setForeground(QColor::fromRgb(*run.format->color));
        const int first = std::max(run.begin, begin);
        ranges.append({first - begin, std::min(run.end, end) - first, format});
    }
    return ranges;
}

QTextOption textOption(bool wraps, double size) {
    constexpr double kTabSizes = 2;
    // Qt leaves every line at the left; `leftOf` adds margins and alignment later.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(kTabSizes * size * kShapingScale);
    option.setWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    // Makes `naturalTextWidth` count trailing spaces, which it otherwise leaves out of the
    // measured width.
    if (!wraps) option.setFlags(QTextOption::IncludeTrailingSpaces);
    return option;
}

/// An empty line is as high as the break that it stands at.
double largestSize(const StyledText& text, int begin, int end, const TextFormat& defaults) {
    if (begin == end) return shownSize(defaults.merged(text.formatAt(begin)));
    double largest = 0;
    for (const StyledText::Run& run : text.runsIn(begin, end)) {
        // A run without a size counts with the default one, so a line with runs of 12 and 20
        // yields 20.
        largest = std::max(largest, shownSize(run.format->size ? *run.format : defaults));
    }
    return largest;
}

}  // namespace

struct TextLayout::Paragraph {
    // Held by pointer because a `QTextLayout` can be neither copied nor moved, while the vector of
    // paragraphs has to move its elements as it grows.
    std::unique_ptr<QTextLayout> shaped;
    // Index in the whole text; it converts between that and the positions Qt uses.
    int begin = 0;
    TextAlign align = TextAlign::Left;
    // Added below each line of the paragraph, the last one included; it may be negative.
    double leading = 0;
    double leftMargin = 0;
    double rightMargin = 0;
};

TextLayout::TextLayout(const StyledText& text, const TextFormat& defaults, std::optional<double> wrapWidth)
    : wrapWidth_(wrapWidth) {
    const QString& characters = text.text();
    // The `<=` gives the empty text its one line, and a text that ends in a break an empty last
    // line: "a\n" yields paragraphs at 0 and 2.
    for (int begin = 0; begin <= text.length();) {
        const auto* stop = std::find_if(characters.begin() + begin, characters.end(), isBreak);
        const int end = static_cast<int>(stop - characters.begin());
        addParagraph(text, begin, end, defaults);
        begin = end + (QStringView(characters).sliced(end).startsWith(u"\r\n") ? 2 : 1);
    }
}

// Defined here because destroying the vector needs the complete `Paragraph`.
TextLayout::~TextLayout() = default;

void TextLayout::addParagraph(const StyledText& text, int begin, int end, const TextFormat& defaults) {
    // The format at the paragraph's first character decides alignment, leading and margins for all
    // its lines.
    const TextFormat format = defaults.merged(text.formatAt(begin));
    const Paragraph& paragraph =
        paragraphs_.emplace_back(Paragraph{.shaped = std::make_unique<QTextLayout>(
                                               text.text().sliced(begin, end - begin), shapingFont(defaults)),
                                           .begin = begin,
                                           .align = format.align.value_or(TextAlign::Left),
                                           .leading = finiteOrZero(format.leading),
                                           .leftMargin = finiteOrZero(format.leftMargin),
                                           .rightMargin = finiteOrZero(format.rightMargin)});

    double lineWidth = kUnlimitedWidth;
    if (wrapWidth_) {
        // A wrap width of 100 with margins of 10 and 5 leaves 85.125. Margins wider than the box
        // give a negative room, which the clamp turns into 0.
        const double room = *wrapWidth_ - paragraph.leftMargin - paragraph.rightMargin + kWidthStep;
        lineWidth = std::clamp(room * kShapingScale, 0.0, kUnlimitedWidth);
    }

    QTextLayout& shaped = *paragraph.shaped;
    // Keeps the shaping results after `endLayout`, for the later caret queries and drawing.
    shaped.setCacheEnabled(true);
    shaped.setTextOption(textOption(wrapWidth_.has_value(), shownSize(defaults)));
    if (const auto ranges = formatRanges(text, begin, end, defaults); !ranges.isEmpty())
        shaped.setFormats(ranges);
    shaped.beginLayout();
    for (QTextLine line = shaped.createLine(); line.isValid(); line = shaped.createLine()) {
        line.setLineWidth(lineWidth);
        addLine(line, text, defaults);
    }
    shaped.endLayout();
}

// Expects the line's paragraph to be the last in `paragraphs_` and the lines to come from top to
// bottom, since each is placed below the one before.
void TextLayout::addLine(const QTextLine& shaped, const StyledText& text, const TextFormat& defaults) {
    PlacedLine line;
    line.paragraph = static_cast<int>(paragraphs_.size()) - 1;
    line.indexInParagraph = shaped.lineNumber();
    line.begin = paragraphs_.back().begin + shaped.textStart();
    line.end = line.begin + shaped.textLength();
    // A natural width of 57.31 becomes 57.25. Rounding takes away at most half a step, which the
    // whole step added when wrapping makes up for.
    line.width = std::round(shaped.naturalTextWidth() / kShapingScale / kWidthStep) * kWidthStep;
    if (!lines_.empty()) {
        const PlacedLine& above = lines_.back();
        // A strongly negative leading can't lift a line above the one before it. The tops
        // therefore never decrease, which the binary search in `lineAtY` relies on.
        line.top = std::max(above.top, above.bottom + paragraphs_[above.paragraph].leading);
    }
    const double size = largestSize(text, line.begin, line.end, defaults);
    // For size 20 the line is 26 high and the baseline lies 20.6 below its top; the glyph middle,
    // 7.6 higher, falls at 13, half the height.
    line.baseline = line.top + size * (kLineHeightFactor / 2 + kGlyphMiddle);
    line.bottom = line.top + size * kLineHeightFactor;
    width_ = std::max(width_, line.width);
    lines_.push_back(line);
}

QRectF TextLayout::lineRect(int index) const {
    const PlacedLine& line = lines_.at(index);
    return {leftOf(line), line.top, line.width, line.bottom - line.top};
}

int TextLayout::lineOfIndex(int index) const {
    const auto after = std::ranges::upper_bound(lines_, index, {}, &Line::begin);
    return std::max(0, static_cast<int>(after - lines_.begin()) - 1);
}

// A height in the leading between two lines gives the upper one; heights outside the text give the
// first or last line.
int TextLayout::lineAtY(double y) const {
    const auto after = std::ranges::upper_bound(lines_, y, {}, &Line::top);
    return std::max(0, static_cast<int>(after - lines_.begin()) - 1);
}

int TextLayout::indexAt(int lineIndex, double x) const {
    const PlacedLine& line = lines_.at(lineIndex);
    // The clamp keeps the scaled value within the range that Qt's fixed-point numbers can take.
    const double shapedX = std::clamp((x - leftOf(line)) * kShapingScale, 0.0, kUnlimitedWidth);
    return paragraphs_[line.paragraph].begin + shapedLine(line).xToCursor(shapedX);
}

QRectF TextLayout::caretRect(int index) const {
    return rangeRect(lineOfIndex(index), index, index);
}

// `xOf` limits both ends to the line, so a range over several lines can be passed unchanged for
// each of them.
QRectF TextLayout::rangeRect(int lineIndex, int begin, int end) const {
    const PlacedLine& line = lines_.at(lineIndex);
    return {QPointF(xOf(line, begin), line.top), QPointF(xOf(line, end), line.bottom)};
}

void TextLayout::draw(QPainter& painter, int firstLine, int lastLine, const QColor& color) const {
    painter.save();
    painter.scale(1 / kShapingScale, 1 / kShapingScale);
    for (int index = firstLine; index <= lastLine; ++index) {
        const PlacedLine& line = lines_.at(index);
        const QTextLine shaped = shapedLine(line);
        painter.setPen(color);
        // The painter is scaled down, so positions go in as shaping units. Qt takes the top of the
        // line and puts the baseline one ascent below, hence the subtraction.
        shaped.draw(&painter,
                    {leftOf(line) * kShapingScale, line.baseline * kShapingScale - shaped.ascent()});
    }
    painter.restore();
}

QTextLine TextLayout::shapedLine(const PlacedLine& line) const {
    return paragraphs_[line.paragraph].shaped->lineAt(line.indexInParagraph);
}

/// A line that is too wide for the box shows its beginning, whatever its alignment.
double TextLayout::leftOf(const PlacedLine& line) const {
    const Paragraph& paragraph = paragraphs_[line.paragraph];
    if (paragraph.align == TextAlign::Left) return paragraph.leftMargin;
    const double spare = std::max(0.0, boxWidth_ - paragraph.leftMargin - paragraph.rightMargin - line.width);
    return paragraph.leftMargin + (paragraph.align == TextAlign::Center ? spare / 2 : spare);
}

double TextLayout::xOf(const PlacedLine& line, int index) const {
    const int position = std::clamp(index, line.begin, line.end) - paragraphs_[line.paragraph].begin;
    return leftOf(line) + shapedLine(line).cursorToX(position) / kShapingScale;
}

}  // namespace platform

#pragma once

#include <QColor>
#include <QRectF>
#include <optional>
#include <vector>

#include "platform/text/styled_text.h"
#include "platform/text/text_format.h"

class QPainter;
class QTextLine;

namespace platform {

/// A styled text shaped and broken into lines, in stage units from the top left of its box.
///
/// Every line is `kLineHeightFactor` times its largest size high, whatever the font says, with the glyphs
/// in its middle. "\n", "\r" and "\r\n" each end a paragraph. Alignment and the default colour are applied
/// on use, so changing them needs no new layout.
class TextLayout {
public:
    static constexpr double kLineHeightFactor = 1.3;

    struct Line {
        /// The line's characters, without the break that ends it.
        int begin = 0;
        int end = 0;
        double top = 0;
        double baseline = 0;
        double bottom = 0;
        double width = 0;
    };

    /// `defaults` is a complete format. With a `wrapWidth`, lines are broken to fit a box that wide.
    TextLayout(const StyledText& text, const TextFormat& defaults, std::optional<double> wrapWidth);
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;
    ~TextLayout();

    std::optional<double> wrapWidth() const { return wrapWidth_; }
    /// The width of the box that the lines are aligned in.
    void setBoxWidth(double width) { boxWidth_ = width; }

    /// Of the widest line, without margins.
    double width() const { return width_; }
    double height() const { return lines_.back().bottom; }

    /// At least one, also for the empty text.
    int lineCount() const { return static_cast<int>(lines_.size()); }
    const Line& line(int index) const { return lines_.at(index); }
    /// The box of a line's characters.
    QRectF lineRect(int index) const;
    /// The nearest line to a character, or to a height.
    int lineOfIndex(int index) const;
    int lineAtY(double y) const;

    /// The caret position of a line that is nearest to `x`.
    int indexAt(int lineIndex, double x) const;
    /// Where the caret stands before a character; the rectangle has no width.
    QRectF caretRect(int index) const;
    /// The box of those characters of a line that lie in a range.
    QRectF rangeRect(int lineIndex, int begin, int end) const;

    /// Draws the lines from `firstLine` to `lastLine`; `color` is for the runs that have none of their own.
    void draw(QPainter& painter, int firstLine, int lastLine, const QColor& color) const;

private:
    struct Paragraph;
    struct PlacedLine : Line {
        int paragraph = 0;
        int indexInParagraph = 0;
    };

    void addParagraph(const StyledText& text, int begin, int end, const TextFormat& defaults);
    void addLine(const QTextLine& shaped, const StyledText& text, const TextFormat& defaults);
    QTextLine shapedLine(const PlacedLine& line) const;
    double leftOf(const PlacedLine& line) const;
    double xOf(const PlacedLine& line, int index) const;

    std::vector<Paragraph> paragraphs_;
    std::vector<PlacedLine> lines_;
    std::optional<double> wrapWidth_;
    double width_ = 0;
    double boxWidth_ = 0;
};

}  // namespace platform

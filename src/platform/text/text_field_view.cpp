// The part of `TextField` that decides which lines show, and paints them.

#include <QPainter>
#include <algorithm>

#include "platform/text/text_field.h"
#include "platform/text/text_layout.h"

namespace platform {
namespace {

constexpr int kLinesPerStrip = 6;
/// How far accents, descenders and italics may reach beyond a line, as a share of its height.
constexpr double kInkOverhang = 0.12;
constexpr double kCaretWidth = 2;
constexpr double kCaretInset = 0.08;
constexpr QRgb kCaretColor = 0xFF17B3ED;
constexpr QRgb kSelectionColor = 0x5517B3ED;

}  // namespace

int TextField::firstShownLine() const {
    return std::min(editing().scrollLine, layout().lineCount() - 1);
}

/// A line shows when its baseline lies inside the box.
int TextField::lastShownLine() const {
    const double bottom = height() - textOrigin().y();
    const int line = layout().lineAtY(bottom);
    return std::max(firstShownLine(), layout().line(line).baseline > bottom ? line - 1 : line);
}

/// Where the top left of the whole text lies in the field's coordinates.
QPointF TextField::textOrigin() const {
    const TextLayout::Line& first = layout().line(firstShownLine());
    const double spaceAbove = std::min(kGutter, (height() - (first.bottom - first.top)) / 2);
    return {kGutter - editing().scrollX, spaceAbove - first.top};
}

/// The box of some lines, cut at the sides of the field.
QRectF TextField::linesRect(int first, int last) const {
    QRectF rect;
    for (int line = first; line <= last; ++line) rect |= layout().lineRect(line);
    rect.translate(textOrigin());
    return rect & QRectF(0, rect.top(), width(), rect.height());
}

QRectF TextField::shownTextBounds() const {
    return linesRect(firstShownLine(), lastShownLine());
}

/// What the glyphs of some lines may cover, in whole units.
QRectF TextField::inkRect(int firstLine, int lastLine) const {
    const QRectF lines = linesRect(firstLine, lastLine);
    if (lines.isEmpty()) return {};
    const double overhang =
        kInkOverhang * std::max(layout().lineRect(firstLine).height(), layout().lineRect(lastLine).height());
    const QRectF ink = lines.adjusted(-overhang, -overhang, 2 * overhang, overhang);
    return (ink & QRectF(0, ink.top(), width(), ink.height())).toAlignedRect();
}

int TextField::shownCaretIndex() const {
    const QString& preedit = editing().preedit;
    return preedit.isEmpty() ? caretIndex() : selectionBeginIndex() + static_cast<int>(preedit.size());
}

QRectF TextField::caretRect() const {
    const QRectF line = layout().caretRect(shownCaretIndex()).translated(textOrigin());
    const double inset = kCaretInset * line.height();
    // Blanks at the end of a wrapped line may lie beyond the box.
    const double x = wordWrap_ ? std::min(line.left(), width() - kGutter) : line.left();
    return {x - kCaretWidth / 2, line.top() + inset, kCaretWidth, line.height() - 2 * inset};
}

void TextField::scrollTo(double x, int line) {
    if (x == editing().scrollX && line == editing().scrollLine) return;
    Editing& editing = editEditing();
    editing.scrollX = x;
    editing.scrollLine = line;
    dropImages();
}

void TextField::revealCaret() {
    const TextLayout& text = layout();
    const int caretLine = text.lineOfIndex(shownCaretIndex());
    const auto firstLineToShow = [&](int wanted) {
        const double top = text.line(wanted).baseline + kGutter - height();
        const int line = text.lineAtY(top);
        return std::min(wanted, text.line(line).top < top ? line + 1 : line);
    };
    // The text scrolls no further than it must, so that erasing brings earlier parts back into sight.
    const int highest = std::min({editing().scrollLine, caretLine, firstLineToShow(text.lineCount() - 1)});
    const int line = std::max(highest, firstLineToShow(caretLine));
    if (wordWrap_) return scrollTo(0, line);

    const double caretX = text.caretRect(shownCaretIndex()).left();
    const double rightEdge = width() - 2 * kGutter - defaultFormat_->rightMargin.value_or(0);
    const double leftmost = std::min({editing().scrollX, caretX - defaultFormat_->leftMargin.value_or(0),
                                      text.lineRect(caretLine).right() - rightEdge});
    scrollTo(std::max({0.0, leftmost, caretX - rightEdge}), line);
}

QRectF TextField::contentBounds() const {
    if (box().isEmpty()) return {};
    // Kept apart from the layout, which a field long out of use lets go, while lists ask all their rows.
    if (bounds_) return *bounds_;
    const int first = firstShownLine();
    const int last = lastShownLine();
    bounds_ = box() | inkRect(first, first) | inkRect(last, last);
    return *bounds_;
}

void TextField::paint(QPainter& painter) const {
    const bool focused = hasFocus();
    const bool showsSelection = editor_.hasSelection() && editing().preedit.isEmpty();
    if (focused && showsSelection) paintSelection(painter);
    paintLines(painter);
    if (focused && editable_ && editing().caretLit && !showsSelection)
        painter.fillRect(caretRect(), QColor(kCaretColor));
}

void TextField::paintLines(QPainter& painter) const {
    const int first = firstShownLine();
    const int last = lastShownLine();
    const QRectF inSight = painter.hasClipping() ? painter.clipBoundingRect() : contentBounds();
    const QPointF origin = textOrigin();
    const auto stripAt = [&](double y, int linesBeyond) {
        const int line = std::clamp(layout().lineAtY(y - origin.y()) + linesBeyond, first, last);
        return (line - first) / kLinesPerStrip;
    };

    strips_.resize((last - first) / kLinesPerStrip + 1);
    const int lastStrip = stripAt(inSight.bottom(), 1);
    for (int strip = stripAt(inSight.top(), -1); strip <= lastStrip; ++strip) {
        const int from = first + strip * kLinesPerStrip;
        const int to = std::min(last, from + kLinesPerStrip - 1);
        if (!strips_[strip]) strips_[strip] = std::make_unique<RasterCache>();
        strips_[strip]->draw(painter, inkRect(from, to), [&](QPainter& target) {
            target.translate(origin);
            layout().draw(target, from, to, QColor::fromRgb(defaultFormat_->color.value_or(0)));
        });
    }
}

void TextField::paintSelection(QPainter& painter) const {
    const int first = std::max(firstShownLine(), layout().lineOfIndex(selectionBeginIndex()));
    const int last = std::min(lastShownLine(), layout().lineOfIndex(selectionEndIndex()));
    for (int line = first; line <= last; ++line) {
        const QRectF rect = layout().rangeRect(line, selectionBeginIndex(), selectionEndIndex());
        painter.fillRect(rect.translated(textOrigin()), QColor::fromRgba(kSelectionColor));
    }
}

}  // namespace platform

/*
 * Ties an editable styled text to its layout, and answers for its size and lines. Setters change
 * the state and then discard what depends on it: the images alone, the measures as well, or the
 * layout with both. Queries rebuild what is missing through `measures` and `layout`. The layouts
 * of all fields share one list in order of use, which bounds how many are kept; a field is listed
 * exactly while it has a layout.
 */
#include "platform/text/text_field.h"

#include <algorithm>
#include <cmath>

#include "platform/text/markup.h"
#include "platform/text/text_layout.h"

namespace platform {
namespace {

constexpr QChar kMask = u'•';
/// Screens' worth of texts. A field beyond them, used longest ago, lays its text out again when it is
/// measured or drawn next: a long list's rows out of sight keep no shaped text.
constexpr std::size_t kKeptLayouts = 512;

/// The fields that keep a layout, the one used last first.
std::list<const TextField*> laidOut;

// A NaN or infinite length keeps the current one, and a negative one becomes 0.
double usableLength(double wanted, double current) {
    return std::isfinite(wanted) ? std::max(0.0, wanted) : current;
}

const SharedFormat& standardFormat() {
    static const SharedFormat format(TextFormat::standard());
    return format;
}

}  // namespace

TextField::TextField() : defaultFormat_(standardFormat()) {}
TextField::~TextField() {
    // The list holds plain pointers, and one left behind would be used when that entry is let go.
    if (layout_) laidOut.erase(layoutPlace_);
}

void TextField::setSize(double width, double height) {
    const QSizeF size(usableLength(width, size_.width()), usableLength(height, size_.height()));
    if (size == size_) return;
    const bool rewraps = wordWrap_ && size.width() != size_.width();
    size_ = size;
    // The layout may stay, since `layout` compares wrap widths and rebuilds it. The measures
    // record no wrap width, so they must go here.
    if (rewraps) measures_.reset();
    dropImages();
}

void TextField::setText(const QString& text) {
    // Equal characters are not enough: they may come from markup or carry formats, which plain
    // text has to clear.
    if (!markup_ && !hasFormattedRanges_ && text == this->text()) return;
    markup_.reset();
    setContent(StyledText(text));
}

QString TextField::htmlText() const {
    return markup_ ? *markup_ : escapeMarkup(text());
}

void TextField::setHtmlText(const QString& markup) {
    // `setTextFormat` leaves `markup_` as it was, so the same markup must be read again once
    // ranges have been formatted.
    if (!hasFormattedRanges_ && markup_ == markup) return;
    markup_ = markup;
    setContent(readMarkup(markup));
}

void TextField::setContent(StyledText content) {
    hasFormattedRanges_ = false;
    // Equal content keeps its scroll position and its layout.
    if (content == editor_.content()) return;
    editor_.setContent(std::move(content));
    scrollToStart();
    dropLayout();
}

StyledText TextField::shownContent() const {
    StyledText shown = editor_.content();
    if (const QString& preedit = editing().preedit; !preedit.isEmpty()) {
        shown.replace(selectionBeginIndex(), selectionEndIndex(), preedit);
        shown.applyFormat(selectionBeginIndex(), shownCaretIndex(), {.underline = true});
    }
    // Masking comes last so that it covers the preedit text too. One mask for each UTF-16 unit
    // keeps indexes valid in the shown text.
    return masked_ ? StyledText(QString(shown.length(), kMask)) : shown;
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    const SharedFormat former = std::exchange(defaultFormat_, defaultFormat_->merged(format));
    if (defaultFormat_ == former) return;
    // Merging just the new colour into the former format shows whether anything else changed. From
    // size 12 to a red 12 the layout stays; from 12 to 14 it is dropped.
    const bool onlyColorDiffers = former->merged({.color = format.color}) == *defaultFormat_;
    onlyColorDiffers ? dropImages() : dropLayout();
}

TextFormat TextField::getTextFormat(int index) const {
    return defaultFormat_->merged(editor_.content().formatAt(index));
}

void TextField::setTextFormat(const std::optional<TextFormat>& format, int begin, int end) {
    // An `end` of -1 means one character, so 3 and -1 cover 3-4; when `begin` is -1 as well, it
    // means the whole text.
    if (end == -1) end = begin == -1 ? length() : std::min(begin, length()) + 1;
    StyledText content = editor_.content();
    format ? content.applyFormat(begin, end, *format) : content.clearFormat(begin, end);
    if (content == editor_.content()) return;
    editor_.setContent(std::move(content));
    hasFormattedRanges_ = true;
    dropLayout();
}

void TextField::setWordWrap(bool wordWrap) {
    if (std::exchange(wordWrap_, wordWrap) == wordWrap) return;
    measures_.reset();
    dropImages();
}

void TextField::setDisplayAsPassword(bool masked) {
    if (std::exchange(masked_, masked) != masked) dropLayout();
}

double TextField::textWidth() const {
    return std::ceil(measures().width);
}

double TextField::textHeight() const {
    // An empty field has no height unless it can be edited.
    return length() > 0 || editable_ ? measures().height : 0;
}

int TextField::numLines() const {
    return measures().lines;
}

int TextField::getLineIndexOfChar(int index) const {
    return index >= 0 && index < length() ? layout().lineOfIndex(index) : -1;
}

int TextField::getLineIndexAtPoint(double x, double y) const {
    const double textY = y - textOrigin().y();
    if (!box().contains(x, y) || textY > layout().height()) return -1;
    return layout().lineAtY(textY);
}

std::optional<double> TextField::wrapWidth() const {
    return wordWrap_ ? std::optional(width() - 2 * kGutter) : std::nullopt;
}

const TextField::Measures& TextField::measures() const {
    if (!measures_) {
        const TextLayout& text = layout();
        // Kept apart from the layout, so that a field whose layout was let go still answers for
        // its size without shaping its text again.
        measures_ = {text.width(), text.height(), text.lineCount()};
    }
    return *measures_;
}

const TextLayout& TextField::layout() const {
    const double boxWidth = width() - 2 * kGutter;
    const auto wrapWidth = this->wrapWidth();
    if (layout_ && layout_->wrapWidth() == wrapWidth) {
        laidOut.splice(laidOut.begin(), laidOut, layoutPlace_);
    } else {
        // A field that rebuilds for another wrap width is listed already, and a second entry would
        // be left behind when the layout goes.
        if (!layout_) layoutPlace_ = laidOut.insert(laidOut.begin(), this);
        // Moving to the front before the list is trimmed from the back keeps this field from
        // losing the layout it is about to return. Splicing leaves `layoutPlace_` valid.
        laidOut.splice(laidOut.begin(), laidOut, layoutPlace_);
        layout_ = std::make_unique<TextLayout>(shownContent(), *defaultFormat_, wrapWidth);
        // Only other fields let go, so what a caller of theirs holds is never taken away.
        while (laidOut.size() > kKeptLayouts) laidOut.back()->forgetLayout();
    }
    layout_->setBoxWidth(boxWidth);
    return *layout_;
}

// List entry and layout go together. The trimming loop in `layout` depends on it: a listed field
// without a layout would return early here and never shorten the list.
void TextField::forgetLayout() const {
    if (!layout_) return;
    laidOut.erase(layoutPlace_);
    layout_.reset();
}

void TextField::dropLayout() {
    forgetLayout();
    measures_.reset();
    dropImages();
}

void TextField::dropImages() {
    strips_.clear();
    bounds_.reset();
    invalidate();
}

}  // namespace platform

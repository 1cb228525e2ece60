/*
 * Keeps a text and its format runs in step. Edits do not patch runs in place: they build the
 * changed stretch as a text of its own, and `splice` joins it between what lies before and after.
 * The pieces pass through `append`, which extends the last run when the format is equal, so the
 * runs stay sorted, gapless and distinct from their neighbours.
 */
#include "platform/text/styled_text.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// The part of `text` that lies both in the run and in the range.
QStringView overlap(const QString& text, const StyledText::Run& run, int begin, int end) {
    // The run must overlap the range, or the length would be negative; `runsIn` supplies only such
    // runs.
    const int first = std::max(run.begin, begin);
    return QStringView(text).sliced(first, std::min(run.end, end) - first);
}

}  // namespace

StyledText::StyledText(const QString& text) : text_(text) {
    if (!text.isEmpty()) runs_.push_back({0, length(), {}});
}

std::span<const StyledText::Run> StyledText::runsIn(int begin, int end) const {
    if (begin >= end) return {};
    // Both searches rely on the order of the runs. With runs 0-3, 3-7 and 7-9, the range 2-4
    // starts at the first end above 2 and stops before the first begin of 4 or more, which leaves
    // the first two.
    const auto first = std::ranges::upper_bound(runs_, begin, {}, &Run::end);
    return {first, std::ranges::lower_bound(first, runs_.end(), end, {}, &Run::begin)};
}

const SharedFormat& StyledText::sharedFormatAt(int index) const {
    static const SharedFormat none;
    if (runs_.empty()) return none;
    index = std::clamp(index, 0, length() - 1);
    return runsIn(index, index + 1).front().format;
}

void StyledText::append(QStringView text, const SharedFormat& format) {
    if (text.isEmpty()) return;
    // Room for this piece and no more: a text is built once from a few pieces, and then kept as it is.
    if (runs_.empty() || runs_.back().format != format) {
        if (runs_.size() == runs_.capacity()) runs_.reserve(runs_.size() + 1);
        runs_.push_back({length(), length(), format});
    }
    text_.reserve(text_.size() + text.size());
    text_ += text;
    runs_.back().end = length();
}

void StyledText::replace(int begin, int end, QStringView text) {
    begin = std::clamp(begin, 0, length());
    StyledText middle;
    // At the start of the text, index -1 is clamped to 0, so the new text takes the first
    // character's format.
    middle.append(text, sharedFormatAt(begin - 1));
    splice(begin, std::max(begin, end), middle);
}

void StyledText::applyFormat(int begin, int end, const TextFormat& format) {
    StyledText middle;
    for (const Run& run : runsIn(begin, end)) {
        middle.append(overlap(text_, run, begin, end), run.format->merged(format));
    }
    if (middle.length() > 0) splice(begin, end, middle);
}

void StyledText::clearFormat(int begin, int end) {
    begin = std::clamp(begin, 0, length());
    end = std::clamp(end, begin, length());
    splice(begin, end, StyledText(text_.sliced(begin, end - begin)));
}

void StyledText::appendRange(const StyledText& source, int begin, int end) {
    for (const Run& run : source.runsIn(begin, end))
        append(overlap(source.text_, run, begin, end), run.format);
}

void StyledText::splice(int begin, int end, const StyledText& middle) {
    StyledText result;
    result.appendRange(*this, 0, begin);
    result.appendRange(middle, 0, middle.length());
    result.appendRange(*this, end, length());
    *this = std::move(result);
}

}  // namespace platform

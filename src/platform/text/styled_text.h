#pragma once

#include <QString>
#include <QStringView>
#include <span>
#include <vector>

#include "platform/text/text_format.h"

namespace platform {

/// A text and the formats of its stretches. A run holds only what it changes in the default format of the
/// field that shows it. Indexes count UTF-16 units, and a range is cut to the text.
class StyledText {
public:
    struct Run {
        int begin = 0;
        int end = 0;
        SharedFormat format;

        bool operator==(const Run&) const = default;
    };

    StyledText() = default;
    explicit StyledText(const QString& text);

    const QString& text() const { return text_; }
    int length() const { return static_cast<int>(text_.size()); }

    /// The runs cover the text without gaps, and neighbours differ in format.
    std::span<const Run> runs() const { return runs_; }
    /// The runs that overlap a range; the outer two may reach beyond it.
    std::span<const Run> runsIn(int begin, int end) const;
    /// The format of a character, or of the nearest one when the index is outside the text.
    const TextFormat& formatAt(int index) const { return *sharedFormatAt(index); }

    void append(QStringView text, const SharedFormat& format);
    /// The new characters take the format of the one before them.
    void replace(int begin, int end, QStringView text);
    /// Sets the members that `format` sets, and keeps the others.
    void applyFormat(int begin, int end, const TextFormat& format);
    void clearFormat(int begin, int end);

    bool operator==(const StyledText&) const = default;

private:
    const SharedFormat& sharedFormatAt(int index) const;
    void appendRange(const StyledText& source, int begin, int end);
    void splice(int begin, int end, const StyledText& middle);

    QString text_;
    std::vector<Run> runs_;
};

}  // namespace platform

#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace platform {

enum class TextAlign { Left, Center, Right };

/// Reads "left", "center" or "right"; any other name aligns left.
TextAlign textAlignFromName(QStringView name);
QString textAlignName(TextAlign align);

/// The look of a stretch of text. A member that is not set leaves that attribute as it is.
struct TextFormat {
    std::optional<QString> font{};
    /// The height of the em square in stage units; it may be fractional.
    std::optional<double> size{};
    /// 0xRRGGBB.
    std::optional<std::uint32_t> color{};
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<bool> underline{};

    // A paragraph takes these from its first character.
    std::optional<TextAlign> align{};
    /// Extra space between lines.
    std::optional<double> leading{};
    std::optional<double> leftMargin{};
    std::optional<double> rightMargin{};

    /// A format with every member set: what a new field shows.
    static const TextFormat& standard();

    /// This format with the members that `overrides` sets replaced.
    TextFormat merged(const TextFormat& overrides) const;

    bool operator==(const TextFormat&) const = default;
};

/// A format that holders of equal formats share: each distinct one is stored once, for as long as something
/// holds it, so that the many texts of a screen, and their runs, keep a pointer each. It never changes: a
/// holder takes another one instead. For the event loop's thread only.
class SharedFormat {
public:
    /// The format with nothing set.
    SharedFormat();
    SharedFormat(const TextFormat& format);  // NOLINT(google-explicit-constructor): it stands for one.
    SharedFormat(const SharedFormat& other) noexcept;
    SharedFormat& operator=(SharedFormat other);
    ~SharedFormat();

    const TextFormat& operator*() const;
    const TextFormat* operator->() const { return &**this; }

    /// Equal formats are one and the same.
    bool operator==(const SharedFormat& other) const { return entry_ == other.entry_; }

private:
    struct Entry;
    struct Table;

    const Entry* entry_;
};

}  // namespace platform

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

}  // namespace platform

#pragma once

#include <cstdint>
#include <span>

#include "framework/types.h"
#include "platform/display/graphics.h"

// The small types of style properties, with the forms that they take in stored descriptions.
namespace kelo {

/// `None` leaves a child of a group where it is. One byte each, as every component that aligns holds them.
enum class HAlign : std::uint8_t { Left, Center, Right, None };
enum class VAlign : std::uint8_t { Top, Center, Bottom, None };

/// How a picture meets its box. Its natural size counts in units of the 720-wide design.
enum class FillMode : std::uint8_t {
    Clip,         ///< covers the box, and is cut
    Adapt,        ///< fits inside
    AdaptNoZoom,  ///< fits inside, but is never larger than its natural size
    Scale,        ///< is stretched
    NoScale,      ///< keeps its natural size
};

std::span<const platform::EnumName<HAlign>> enumNames(HAlign);
std::span<const platform::EnumName<VAlign>> enumNames(VAlign);
std::span<const platform::EnumName<FillMode>> enumNames(FillMode);

/// Where something starts that leaves `freeSpace` unused along the axis.
double alignedOffset(HAlign align, double freeSpace);
double alignedOffset(VAlign align, double freeSpace);

/// One radius for all corners, or one for each.
struct CornerRadius : platform::Corners {
    CornerRadius(double radius = 0) : Corners(all(radius)) {}
    CornerRadius(double topLeftRadius, double topRightRadius, double bottomLeftRadius,
                 double bottomRightRadius)
        : Corners{topLeftRadius, topRightRadius, bottomLeftRadius, bottomRightRadius} {}

    bool isUniform() const { return Corners(*this) == all(topLeft); }

    /// A number or a list of up to four; what is missing or no number counts as 0.
    static CornerRadius fromValue(const Value& value);
    Value toValue() const;
};

/// The colours that a skin is drawn in, which differ between the normal, the pressed and the selected look.
struct SkinColors {
    platform::Fill background;
    platform::Fill border;
};

}  // namespace kelo

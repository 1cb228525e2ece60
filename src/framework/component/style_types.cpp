/*
 * Gives the style enums their stored names, turns an alignment into an offset, and converts corner
 * radii to and from stored values. The name tables are static, as the returned spans only point at
 * them, and the enum argument serves just to pick the overload.
 */
#include "framework/component/style_types.h"

namespace kelo {

using platform::EnumName;

std::span<const EnumName<HAlign>> enumNames(HAlign) {
    static constexpr EnumName<HAlign> names[] = {
        {HAlign::Left, "left"}, {HAlign::Center, "center"}, {HAlign::Right, "right"}, {HAlign::None, "none"}};
    return names;
}

std::span<const EnumName<VAlign>> enumNames(VAlign) {
    static constexpr EnumName<VAlign> names[] = {
        {VAlign::Top, "top"}, {VAlign::Center, "center"}, {VAlign::Bottom, "bottom"}, {VAlign::None, "none"}};
    return names;
}

std::span<const EnumName<FillMode>> enumNames(FillMode) {
    static constexpr EnumName<FillMode> names[] = {{FillMode::Clip, "clip"},
                                                   {FillMode::Adapt, "adapt"},
                                                   {FillMode::AdaptNoZoom, "adapt_noZoom"},
                                                   {FillMode::Scale, "scale"},
                                                   {FillMode::NoScale, "noScale"}};
    return names;
}

// With 30 units free, `Center` gives 15 and `Right` 30; `Left` and `None` both give 0.
double alignedOffset(HAlign align, double freeSpace) {
    if (align == HAlign::Center) return freeSpace / 2;
    return align == HAlign::Right ? freeSpace : 0;
}

double alignedOffset(VAlign align, double freeSpace) {
    if (align == VAlign::Center) return freeSpace / 2;
    return align == VAlign::Bottom ? freeSpace : 0;
}

// A single value sets all four corners. A list is read as top left, top right, bottom left, bottom
// right, so [4, 4] rounds only the top.
CornerRadius CornerRadius::fromValue(const Value& value) {
    if (!value.isArray() && !value.isList()) return value.toNumberOr(0);
    return {value[0].toNumberOr(0), value[1].toNumberOr(0), value[2].toNumberOr(0), value[3].toNumberOr(0)};
}

// Equal corners are written as one number, which `fromValue` spreads over all four again;
// otherwise the list keeps the order that it reads.
Value CornerRadius::toValue() const {
    if (isUniform()) return topLeft;
    return Array{topLeft, topRight, bottomLeft, bottomRight};
}

}  // namespace kelo

#pragma once

#include <QString>

#include "framework/types.h"

namespace kelo {

/// Arithmetic on 0xRRGGBB colours, channel by channel, and their texts. Fractions are cut off.
class ColorUtil {
public:
    /// The weighted sum. Keep the weights at 1 or less together: a channel is not limited.
    static Color plus(Color rgb1, double a1, Color rgb2, double a2);
    /// Adds `brite` to each channel.
    static Color adjustBrightness(Color rgb, double brite);
    /// Moves by a percentage toward black (-100) or white (100).
    static Color adjustBrightness2(Color rgb, double brite);
    static Color rgbMultiply(Color rgb1, Color rgb2);

    /// Reads digits with or without "0x"; 0 for anything else.
    static Color HEXToUint(const QString& text);
    /// "0x" and at least six digits.
    static QString RGBToHEX(Color color);
    /// "0x" and eight digits. A colour without alpha bits reads as opaque.
    static QString ARGBToHEX(Color color);
};

}  // namespace kelo

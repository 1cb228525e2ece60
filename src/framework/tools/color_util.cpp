/*
 * Takes colours apart into red, green and blue, computes on each as a fraction and puts them
 * together again. `combine` does this for two colours, and `adjust` uses it for one, with each
 * channel held between 0 and 255. Bits above the three channels do not take part in the
 * arithmetic.
 */
#include "framework/tools/color_util.h"

#include <algorithm>

#include "framework/tools/math_util.h"

namespace kelo {
namespace {

constexpr double kFullChannel = 255;
constexpr Color kAlphaBits = 0xFF000000;

template <class Operation>
Color combine(Color rgb1, Color rgb2, Operation operation) {
    Color result = 0;
    for (const int shift : {16, 8, 0}) {
        // The result is not masked, so 256 in blue would set the lowest bit of green; operations
        // must stay within 255 or be limited as in `adjust`.
        result |= platform::toUint32(operation((rgb1 >> shift) & 0xFF, (rgb2 >> shift) & 0xFF)) << shift;
    }
    return result;
}

template <class Operation>
Color adjust(Color rgb, Operation operation) {
    return combine(rgb, 0,
                   [&](double channel, double) { return std::clamp(operation(channel), 0.0, kFullChannel); });
}

QString hexText(Color color, int digits) {
    return "0x" + MathUtil::byteToHEX(color).rightJustified(digits, '0');
}

}  // namespace

Color ColorUtil::plus(Color rgb1, double a1, Color rgb2, double a2) {
    return combine(rgb1, rgb2, [=](double c1, double c2) { return c1 * a1 + c2 * a2; });
}

Color ColorUtil::adjustBrightness(Color rgb, double brite) {
    return adjust(rgb, [=](double channel) { return channel + brite; });
}

Color ColorUtil::adjustBrightness2(Color rgb, double brite) {
    if (brite == 0) return rgb;
    return adjust(rgb, [=](double channel) {
        // The percentage applies to the distance left to black or white: a channel of 200 becomes
        // 100 at -50, and 227 at 50.
        return channel + (brite < 0 ? channel : kFullChannel - channel) * brite / 100;
    });
}

Color ColorUtil::rgbMultiply(Color rgb1, Color rgb2) {
    // Dividing by 255 makes white neutral: 255 leaves the other channel as it is, and 128 with 128
    // gives 64.
    return combine(rgb1, rgb2, [](double c1, double c2) { return c1 * c2 / kFullChannel; });
}

Color ColorUtil::HEXToUint(const QString& text) {
    const bool prefixed = text.startsWith("0x", Qt::CaseInsensitive);
    return platform::toUint32(platform::textToNumber(prefixed ? text : "0x" + text));
}

QString ColorUtil::RGBToHEX(Color color) {
    return hexText(color, 6);
}

QString ColorUtil::ARGBToHEX(Color color) {
    // 0x17B3ED is written as 0xFF17B3ED, so a colour with zero alpha cannot be told from an opaque
    // one in the text.
    return hexText((color & kAlphaBits) == 0 ? color | kAlphaBits : color, 8);
}

}  // namespace kelo

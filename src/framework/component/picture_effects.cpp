/*
 * Tints a picture and clears what lies outside a centred circle. The radius is first fitted to the
 * decoded size; the pixels are then changed row by row in a 32-bit format.
 */
#include "framework/component/picture_effects.h"

#include <algorithm>
#include <limits>
#include <span>

namespace kelo {
namespace {

constexpr QRgb kAlphaMask = 0xFF000000;

std::span<QRgb> pixelRow(QImage& picture, int y) {
    // scanLine detaches shared pixel data, so other copies of the image keep theirs.
    return {reinterpret_cast<QRgb*>(picture.scanLine(y)), static_cast<size_t>(picture.width())};
}

void paintOver(QImage& picture, Color color) {
    for (int y = 0; y < picture.height(); ++y) {
        for (QRgb& pixel : pixelRow(picture, y)) pixel = (pixel & kAlphaMask) | (color & RGB_MASK);
    }
}

void cutCircle(QImage& picture, double radius) {
    const double centerX = picture.width() / 2.0;
    const double centerY = picture.height() / 2.0;
    if (radius == 0) radius = std::min(centerX, centerY);
    const QRgb cleared = picture.hasAlphaChannel() ? RGB_MASK : kAlphaMask | RGB_MASK;
    for (int y = 0; y < picture.height(); ++y) {
        const double dy = centerY - y;
        double dx = centerX;
        for (QRgb& pixel : pixelRow(picture, y)) {
            // With a 4 by 4 picture and radius 2, pixel (0, 0) gives 8 > 4 and is cleared; (0, 2)
            // gives 4 and stays.
            if (dx * dx + dy * dy > radius * radius) pixel = cleared;
            --dx;
        }
    }
}

}  // namespace

std::optional<Color> tintOf(const Value& color) {
    const double number = color.toNumber();
    if (!color.isWholeNumber() || number < 0 || number > std::numeric_limits<Color>::max())
        return std::nullopt;
    return static_cast<Color>(number);
}

QImage PictureEffects::appliedTo(QImage picture) const {
    if (isEmpty() || picture.isNull()) return picture;
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Tinting comes first, or it would recolour an opaque picture's white corners.
    if (tint) paintOver(picture, *tint);
    if (cuts()) cutCircle(picture, cutRadius);
    return picture;
}

PictureEffects PictureEffects::forPixels(QSize natural, QSize pixels) const {
    PictureEffects fitted = *this;
    // Radius 100 at natural width 1000 becomes 25 at 250 pixels; 0 needs no scaling, as cutCircle
    // derives it from the pixels.
    if (cutRadius > 0 && natural.width() > 0 && pixels.width() != natural.width())
        fitted.cutRadius *= static_cast<double>(pixels.width()) / natural.width();
    return fitted;
}

}  // namespace kelo

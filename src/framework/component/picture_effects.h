#pragma once

#include <QImage>
#include <optional>

#include "framework/types.h"

namespace kelo {

/// What is done to a picture's pixels before it shows. May be applied in the background.
struct PictureEffects {
    /// Every pixel takes this colour and keeps its alpha.
    std::optional<Color> tint = std::nullopt;
    /// Of the circle outside which pixels are cleared: none below 0, half the smaller side at 0.
    double cutRadius = -1;

    bool cuts() const { return cutRadius >= 0; }
    bool isEmpty() const { return !tint && !cuts(); }
    /// A picture without an alpha channel gets none, so its cut corners are white.
    QImage appliedTo(QImage picture) const;
    /// For pixels of a picture that were decoded smaller than its natural size: a cut's radius is given in
    /// the pixels of the whole picture.
    PictureEffects forPixels(QSize natural, QSize pixels) const;

    bool operator==(const PictureEffects&) const = default;
};

/// A tint given by name: only a whole number that fits 32 bits is one.
std::optional<Color> tintOf(const Value& color);

}  // namespace kelo

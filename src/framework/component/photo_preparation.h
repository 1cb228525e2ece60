#pragma once

#include <QByteArray>

namespace kelo {

/// The longer side of an uploaded picture, in pixels.
inline constexpr int kLargestJpegSide = 1920;
inline constexpr int kLargestPngSide = 500;

/// Makes a picked picture ready for upload: upright, reduced, and encoded as a PNG when `transparent`, else
/// as a JPEG. Empty when the bytes are no picture. It is slow, and safe on any thread.
QByteArray preparePhoto(const QByteArray& bytes, bool transparent);

}  // namespace kelo

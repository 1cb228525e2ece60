#pragma once

#include <QImage>

#include "platform/display/bitmap_data.h"
#include "platform/media/picture_codec.h"

// Pictures of one colour.
namespace test {

inline constexpr QRgb kOpaqueRed = 0xFFFF0000;
inline constexpr QRgb kOpaqueGreen = 0xFF00FF00;
inline constexpr QRgb kOpaqueBlue = 0xFF0000FF;

inline QImage plainPicture(QRgb color, QSize size = {40, 40}) {
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(color);
    return picture;
}

inline platform::Value plainBitmap(QRgb color, QSize size = {40, 40}) {
    return platform::BitmapData::wrap(plainPicture(color, size));
}

inline QByteArray plainPng(QRgb color, QSize size = {40, 40}) {
    return platform::encodePng(plainPicture(color, size));
}

}  // namespace test

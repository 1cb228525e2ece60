#pragma once

#include <QImage>

#include "platform/device/host.h"
#include "platform/display/bitmap_data.h"
#include "platform/media/picture_codec.h"
#include "platform/storage/app_files.h"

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

/// A packaged picture as a box shows it whose pixels are that large: decoded straight at that size.
inline QImage packagedAsShown(const QString& path, QSize pixels) {
    const auto bytes = platform::Host::current().files().readAsset(path);
    return platform::decodePicture(bytes.value_or(QByteArray()), [pixels](QSize) { return pixels; }).pixels;
}

/// The JPEG with the EXIF orientation that a phone's camera writes, such as 6 for a picture whose pixels
/// stand a quarter turn anticlockwise of upright.
inline QByteArray withExifOrientation(QByteArray jpeg, char orientation) {
    QByteArray exif = QByteArray::fromHex(
        "ffe1 0022 457869660000 4d4d002a00000008 0001 0112 0003 00000001 00000000 00000000");
    exif[29] = orientation;
    return jpeg.insert(2, exif);
}

}  // namespace test

#include "framework/component/photo_preparation.h"

#include <QImage>
#include <algorithm>

#include "platform/media/picture_codec.h"

namespace kelo {
namespace {

constexpr int kJpegQuality = 80;

/// In whole numbers, so that the longer side comes out at the limit exactly.
QSize reducedSize(QSize size, int limit) {
    const int longer = std::max(size.width(), size.height());
    if (longer <= limit) return size;
    const auto reduce = [&](qint64 side) { return std::max(1, static_cast<int>(side * limit / longer)); };
    return {reduce(size.width()), reduce(size.height())};
}

}  // namespace

QByteArray preparePhoto(const QByteArray& bytes, bool transparent) {
    const int limit = transparent ? kLargestPngSide : kLargestJpegSide;
    // Straight at the size that is sent: a phone's photo decoded whole holds many times the pixels.
    QImage picture =
        platform::decodePicture(bytes, [limit](QSize natural) { return reducedSize(natural, limit); }).pixels;
    if (picture.isNull()) return {};

    picture = picture.scaled(reducedSize(picture.size(), limit));
    if (!transparent) return platform::encodeJpeg(picture, kJpegQuality);
    return platform::encodePng(picture.convertToFormat(QImage::Format_ARGB32),
                               platform::PngCompression::Best);
}

}  // namespace kelo

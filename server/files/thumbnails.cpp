#include "server/files/thumbnails.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "server/files/server_files.h"

namespace standin {
namespace {

constexpr int kJpegQuality = 85;
/// Of a picture as it is scaled.
constexpr qint64 kBytesPerPixel = 4;
/// Pictures whose size is known from their first bytes and whose decoding costs only that size.
const QByteArrayList kFormats{"png", "jpeg", "gif", "bmp"};

qint64 area(QSize size) {
    return qint64{size.width()} * size.height();
}

/// The largest middle part of a picture of that size that has the proportions of `thumbnail`.
QRect middlePart(QSize picture, QSize thumbnail) {
    const QSize part = thumbnail.scaled(picture, Qt::KeepAspectRatio).expandedTo({1, 1});
    return {QPoint((picture.width() - part.width()) / 2, (picture.height() - part.height()) / 2), part};
}

/// Whether the reader decodes only the part, and at a fraction of its size, as the JPEG reader does.
bool decodesPartOnly(const QImageReader& reader) {
    return reader.supportsOption(QImageIOHandler::ClipRect);
}

/// The bytes that making the thumbnail takes at most.
qint64 costOf(const QImageReader& reader, QSize picture, QRect part, QSize thumbnail) {
    const qint64 scaled = area(thumbnail) * kBytesPerPixel;
    if (decodesPartOnly(reader)) {
        // It decodes at a half, a quarter or an eighth of the size while that is no smaller than asked.
        const int fraction = std::min(part.width() / thumbnail.width(), part.height() / thumbnail.height());
        const int divisor = fraction >= 8 ? 8 : fraction >= 4 ? 4 : fraction >= 2 ? 2 : 1;
        return area(part.size() / divisor) * kBytesPerPixel + scaled;
    }
    const QImage::Format format = reader.imageFormat();
    const int bits = QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 decoded = area(picture) * (bits == 0 ? kBytesPerPixel : std::max(bits / 8, 1));
    // Scaling takes the part over into one of these first.
    const bool isScaledAsItIs =
        format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
    return decoded + (isScaledAsItIs ? 0 : area(part.size()) * kBytesPerPixel) + scaled;
}

/// The part of the picture as a picture of its own, over the same pixels.
QImage partOf(const QImage& picture, QRect part) {
    // The rows of a picture of fewer than 8 bits a pixel cannot begin at any pixel.
    if (picture.depth() < 8) return picture.copy(part);
    QImage view(picture.constScanLine(part.y()) + part.x() * (picture.depth() / 8), part.width(),
                part.height(), picture.bytesPerLine(), picture.format());
    view.setColorTable(picture.colorTable());
    return view;
}

QImage decode(QImageReader& reader, QRect part, QSize thumbnail) {
    if (decodesPartOnly(reader)) {
        reader.setClipRect(part);
        reader.setScaledSize(thumbnail);
        return reader.read();
    }
    const QImage picture = reader.read();
    if (picture.isNull() || part.size() == thumbnail) return picture.copy(part);
    return partOf(picture, part).scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray encode(const QImage& thumbnail) {
    QBuffer buffer;
    if (thumbnail.hasAlphaChannel()) {
        thumbnail.save(&buffer, "PNG");
    } else {
        thumbnail.save(&buffer, "JPEG", kJpegQuality);
    }
    return buffer.data();
}

}  // namespace

HttpResponse Thumbnails::make(const QByteArray& picture, QSize size) {
    QBuffer buffer;
    buffer.setData(picture);
    QImageReader reader(&buffer);
    const QSize pictureSize = reader.size();
    if (!kFormats.contains(reader.format()) || pictureSize.isEmpty()) return {kBadRequest};
    if (area(pictureSize) > kLargestPicture) return {kPayloadTooLarge};

    const QSize thumbnail = size.boundedTo(pictureSize) == size
                                ? size
                                : size.scaled(pictureSize, Qt::KeepAspectRatio).expandedTo({1, 1});
    const QRect part = middlePart(pictureSize, thumbnail);
    const qint64 cost = costOf(reader, pictureSize, part, thumbnail);
    if (cost > kMemory) return {kPayloadTooLarge};

    const Gate::Pass pass(gate_, cost);
    if (!pass.isAdmitted()) return {kUnavailable};
    const QImage made = decode(reader, part, thumbnail);
    return made.isNull() ? HttpResponse{kBadRequest} : fileResponse(encode(made));
}

}  // namespace standin

#include "platform/media/picture_codec.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include "platform/media/png_rows.h"
#include "platform/picture/picture_look.h"

namespace platform {
namespace {

/// For PNG, Qt reads the quality as the inverse of the compression.
constexpr int kBestPngCompression = 0;
constexpr int kDefaultQuality = -1;

QByteArray encode(const QImage& picture, const char* format, int quality) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, format, quality) ? buffer.data() : QByteArray();
}

QImage onWhite(const QImage& picture) {
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(opaque.rect(), picture);
    return opaque;
}

}  // namespace

QImage decodePicture(const QByteArray& bytes) {
    return decodePicture(bytes, {}).pixels;
}

DecodedPicture decodePicture(const QByteArray& bytes, const PictureFit& fit) {
    const QByteArray format = pictureFormat(bytes);
    if (format.isEmpty()) return {};

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isEmpty() || qint64{stored.width()} * stored.height() > kMaxPicturePixels) return {};
    // A quarter turn that the reader applies exchanges the sides of what is shown.
    const bool turned =
        reader.autoTransform() && (reader.transformation() & QImageIOHandler::TransformationRotate90) != 0;
    const QSize natural = turned ? stored.transposed() : stored;
    const QSize wanted = fit ? fit(natural).boundedTo(natural).expandedTo({1, 1}) : natural;
    if (wanted != natural) reader.setScaledSize(turned ? wanted.transposed() : wanted);
    QImage pixels = reader.read();
    // Qt's reader gives nothing for a PNG cut short, which still shows as far as it goes, as a JPEG does.
    if (pixels.isNull() && format == "png") {
        pixels = readPngRows(bytes);
        if (!pixels.isNull() && pixels.size() != wanted)
            pixels = pixels.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (pixels.isNull()) return {};
    return {std::move(pixels), natural};
}

bool isWholePicture(const QByteArray& bytes) {
    const QByteArray format = pictureFormat(bytes);
    if (format == "png") return bytes.endsWith(QByteArrayView("\0\0\0\0IEND\xAE\x42\x60\x82", 12));
    if (format == "jpeg") {
        // Some cameras pad a photo with zeros after its end marker.
        QByteArrayView rest(bytes);
        while (rest.endsWith('\0')) rest.chop(1);
        return rest.endsWith("\xFF\xD9");
    }
    if (format == "gif") return bytes.endsWith(';');
    constexpr qsizetype kBmpSizeField = 2;
    return format == "bmp" && bytes.size() >= kBmpSizeField + 4 &&
           qFromLittleEndian<quint32>(bytes.constData() + kBmpSizeField) == quint64(bytes.size());
}

QByteArray encodeJpeg(const QImage& picture, int quality) {
    return encode(picture.hasAlphaChannel() ? onWhite(picture) : picture, "jpeg", quality);
}

QByteArray encodePng(const QImage& picture, PngCompression compression) {
    return encode(picture, "png",
                  compression == PngCompression::Best ? kBestPngCompression : kDefaultQuality);
}

}  // namespace platform

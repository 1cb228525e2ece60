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

/// Qt's readers refuse any one allocation above this limit, which is shared by every thread. The look before
/// them bounds each decoding more closely; this holds should a reader allocate what the look did not foresee.
void allowLargestPicture() {
    static const bool set = [] {
        constexpr qint64 kMiB = 1024 * 1024;
        QImageReader::setAllocationLimit(
            static_cast<int>((kMaxPicturePixels * 4 + kMostDecodingBytes) / kMiB));
        return true;
    }();
    (void)set;
}

QSize wantedSize(const PictureFit& fit, QSize natural) {
    return fit ? fit(natural).boundedTo(natural).expandedTo({1, 1}) : natural;
}

bool withinBound(const PictureFacts& facts, QSize stored) {
    return decodingCost(facts, stored) - shownBytes(stored) <= kMostDecodingBytes;
}

QImage readAt(QImageReader& reader, QSize stored, QSize whole) {
    if (stored != whole) reader.setScaledSize(stored);
    return reader.read();
}

QImage asWanted(QImage pixels, QSize wanted) {
    if (pixels.size() == wanted) return pixels;
    // Scaled in place of a copy, with each pixel weighed by how opaque it is.
    if (pixels.hasAlphaChannel()) pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
    return pixels.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// Qt's PNG reader scales a picture that has clear parts without weighing each pixel by how opaque it is,
/// which darkens its edges towards the colour of its clear pixels. Such a picture is read whole, which its
/// cost already counts, and scaled by `asWanted`.
bool scalesWithDarkEdges(const QImageReader& reader) {
    const QImage::Format format = reader.imageFormat();
    return format == QImage::Format_Indexed8 ||
           QImage::toPixelFormat(format).alphaUsage() == QPixelFormat::UsesAlpha;
}

/// Qt's reader applies no turn to a PNG, and holds it whole: one too large for that is read row by row.
DecodedPicture decodePng(const QByteArray& png, const PictureFacts& facts, const PictureFit& fit) {
    const QSize wanted = wantedSize(fit, facts.size);
    QImage pixels;
    if (withinBound(facts, wanted)) {
        QBuffer buffer;
        buffer.setData(withoutPngTrailingData(png));
        QImageReader reader(&buffer, facts.format);
        reader.setAutoDetectImageFormat(false);
        pixels = scalesWithDarkEdges(reader) ? reader.read() : readAt(reader, wanted, facts.size);
    }
    // Qt's reader gives nothing for a PNG cut short, which still shows as far as it goes, as a JPEG does. The
    // row reader holds an interlaced picture whole, within the same bound.
    if (pixels.isNull()) pixels = readPngRows(png, wanted);
    if (pixels.isNull()) return {};
    return {asWanted(std::move(pixels), wanted), facts.size};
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
    const PictureFacts facts = lookAtPicture(bytes);
    if (!facts.decodable() || qint64{facts.size.width()} * facts.size.height() > kMaxPicturePixels) return {};
    allowLargestPicture();
    if (facts.format == "png") return decodePng(withoutPngExtras(bytes), facts, fit);

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, facts.format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    // A quarter turn that the reader applies exchanges the sides of what is shown.
    const bool turned =
        reader.autoTransform() && (reader.transformation() & QImageIOHandler::TransformationRotate90) != 0;
    const QSize natural = turned ? facts.size.transposed() : facts.size;
    const QSize wanted = wantedSize(fit, natural);
    const QSize stored = turned ? wanted.transposed() : wanted;
    if (!withinBound(facts, stored)) return {};
    QImage pixels = readAt(reader, stored, facts.size);
    if (pixels.isNull()) return {};
    return {asWanted(std::move(pixels), wanted), natural};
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

#include "support/platform/hostile_pictures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>
#include <array>

#include "platform/media/picture_codec.h"

namespace test {
namespace {

quint32 crc32Of(QByteArrayView bytes) {
    static const auto table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    quint32 crc = 0xFFFFFFFFU;
    for (const char byte : bytes) crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

QByteArray bigEndian32(quint32 number) {
    QByteArray bytes(4, '\0');
    qToBigEndian(number, bytes.data());
    return bytes;
}

/// A zlib stream, without the length that Qt puts before it.
QByteArray zlibOf(const QByteArray& bytes) {
    return qCompress(bytes, 9).mid(4);
}

constexpr qsizetype kPngSignature = 8;

}  // namespace

QByteArray pngChunk(QByteArrayView type, QByteArrayView data) {
    QByteArray body = type.toByteArray() + data.toByteArray();
    return bigEndian32(quint32(data.size())) + body + bigEndian32(crc32Of(body));
}

QByteArray zTxtChunk(qsizetype unpacked) {
    return pngChunk("zTXt", QByteArray("Comment\0\0", 9) + zlibOf(QByteArray(unpacked, 'a')));
}

QByteArray pngWith(const QImage& picture, const QList<QByteArray>& chunks) {
    const QByteArray png = platform::encodePng(picture);
    constexpr qsizetype kHeaderChunk = 25;
    QByteArray bytes = png.left(kPngSignature + kHeaderChunk);
    for (const QByteArray& chunk : chunks) bytes += chunk;
    return bytes + png.mid(kPngSignature + kHeaderChunk);
}

QByteArray pngClaiming(QSize size, bool interlaced) {
    QByteArray header = bigEndian32(quint32(size.width())) + bigEndian32(quint32(size.height()));
    header += QByteArray::fromHex("0806000000");
    header[12] = interlaced ? 1 : 0;
    return QByteArray("\x89PNG\r\n\x1A\n", kPngSignature) + pngChunk("IHDR", header) +
           pngChunk("IDAT", zlibOf(QByteArray(64, '\0'))) + pngChunk("IEND", {});
}

QByteArray gifWithScreen(QSize screen) {
    QByteArray gif("GIF89a");
    const auto le16 = [&gif](int number) {
        gif += char(number & 0xFF);
        gif += char((number >> 8) & 0xFF);
    };
    le16(screen.width());
    le16(screen.height());
    gif += QByteArray::fromHex(
        "800000"
        "000000FFFFFF");  // a table of two colours
    gif += char(0x2C);
    le16(0);
    le16(0);
    le16(1);
    le16(1);
    gif += QByteArray::fromHex(
        "00"
        "02024401"
        "00"
        "3B");  // one pixel of colour 0, the end
    return gif;
}

QByteArray jpegOf(const QImage& picture, bool progressive) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.setQuality(90);
    writer.write(picture);
    return buffer.data();
}

QByteArray withJpegFrame(QByteArray jpeg, QSize size, quint8 samplingOfEach) {
    for (qsizetype at = 0; at + 10 < jpeg.size(); ++at) {
        if (quint8(jpeg[at]) != 0xFF || (quint8(jpeg[at + 1]) != 0xC0 && quint8(jpeg[at + 1]) != 0xC2))
            continue;
        qToBigEndian(quint16(size.height()), jpeg.data() + at + 5);
        qToBigEndian(quint16(size.width()), jpeg.data() + at + 7);
        for (int c = 0; c < quint8(jpeg[at + 9]); ++c) jpeg[at + 11 + 3 * c] = char(samplingOfEach);
        break;
    }
    return jpeg;
}

QByteArray withScanRepeated(const QByteArray& jpeg, int scans) {
    const qsizetype start = jpeg.indexOf("\xFF\xDA");
    qsizetype end = start + 2;
    while (end + 1 < jpeg.size() && !(quint8(jpeg[end]) == 0xFF && quint8(jpeg[end + 1]) != 0 &&
                                      (quint8(jpeg[end + 1]) < 0xD0 || quint8(jpeg[end + 1]) > 0xD7)))
        ++end;
    return jpeg.left(end) + jpeg.mid(start, end - start).repeated(scans) + jpeg.mid(end);
}

}  // namespace test

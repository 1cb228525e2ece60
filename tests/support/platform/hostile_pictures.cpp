#include "support/platform/hostile_pictures.h"

#include <zlib.h>

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include "platform/media/picture_codec.h"
#include "platform/picture/picture_look.h"

namespace test {
namespace {

QByteArray bigEndian32(quint32 number) {
    QByteArray bytes(4, '\0');
    qToBigEndian(number, bytes.data());
    return bytes;
}

/// A zlib stream, without the length that Qt puts before it.
QByteArray zlibOf(const QByteArray& bytes) {
    return qCompress(bytes, 9).mid(4);
}

/// A zlib stream of `count` zeros, made without holding them: a mebibyte packed on its own, which refers to
/// nothing before it, repeated.
QByteArray zerosPacked(qsizetype count) {
    constexpr qsizetype kMiB = 1024 * 1024;
    const QByteArray zeros(kMiB, '\0');
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    const auto pack = [&](qsizetype size, int flush) {
        QByteArray packed(kMiB, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        stream.avail_in = static_cast<uInt>(size);
        stream.next_out = reinterpret_cast<Bytef*>(packed.data());
        stream.avail_out = static_cast<uInt>(packed.size());
        deflate(&stream, flush);
        packed.truncate(packed.size() - stream.avail_out);
        return packed;
    };
    const QByteArray mebibyte = pack(kMiB, Z_FULL_FLUSH);
    const QByteArray rest = pack(count % kMiB, Z_FINISH);
    deflateEnd(&stream);
    // The checksum of zeros: its low half stays 1, its high half counts them.
    constexpr qsizetype kAdlerBase = 65521;
    return QByteArray::fromHex("789C") + mebibyte.repeated(count / kMiB) + rest +
           bigEndian32(quint32((count % kAdlerBase) << 16 | 1));
}

constexpr qsizetype kPngSignature = 8;

}  // namespace

QByteArray pngChunk(QByteArrayView type, QByteArrayView data) {
    return platform::pngChunk(type, data);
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

QByteArray blackPng(QSize size, bool interlaced) {
    QByteArray header = bigEndian32(quint32(size.width())) + bigEndian32(quint32(size.height()));
    header += QByteArray::fromHex("0100000000");
    header[12] = interlaced ? 1 : 0;
    // Each row starts with the byte of its filter; the passes of an interlaced picture add one for each of
    // their rows.
    constexpr int kPasses = 7;
    const qsizetype rows = qsizetype{size.height()} * (size.width() / 8 + 1 + (interlaced ? kPasses : 0));
    return QByteArray("\x89PNG\r\n\x1A\n", kPngSignature) + pngChunk("IHDR", header) +
           pngChunk("IDAT", zlibOf(QByteArray(rows, '\0'))) + pngChunk("IEND", {});
}

QByteArray pngWithExtraData(QSize size, qsizetype extra) {
    QByteArray header = bigEndian32(quint32(size.width())) + bigEndian32(quint32(size.height()));
    header += QByteArray::fromHex("0100000000");
    const qsizetype rows = qsizetype{size.height()} * ((size.width() + 7) / 8 + 1);
    return QByteArray("\x89PNG\r\n\x1A\n", kPngSignature) + pngChunk("IHDR", header) +
           pngChunk("IDAT", zerosPacked(rows + extra)) + pngChunk("IEND", {});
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

QByteArray bmpClaiming(QSize size) {
    QByteArray bmp("BM");
    const auto le32 = [&bmp](qint32 number) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(number, bytes.data());
        bmp += bytes;
    };
    constexpr qint32 kHeaders = 14 + 40;
    le32(kHeaders + 16);
    le32(0);
    le32(kHeaders);
    le32(40);
    le32(size.width());
    le32(size.height());
    bmp += QByteArray::fromHex("01001800");  // one plane of 24 bits
    for (int field = 0; field < 6; ++field) le32(0);
    return bmp + QByteArray(16, '\x55');
}

const QList<HostilePicture>& hostilePictures() {
    static const QList<HostilePicture> pictures = [] {
        const auto progressive = [](QSize size) {
            QImage picture(64, 64, QImage::Format_RGB32);
            picture.fill(0xFF17B3ED);
            return withJpegFrame(jpegOf(picture, true), size, 0x11);
        };
        QImage pixel(1, 1, QImage::Format_ARGB32);
        pixel.fill(Qt::white);
        return QList<HostilePicture>{
            {"texts unpacking to 790 MB",
             [pixel] {
                 constexpr qsizetype kUnpacked = 7'900'000;
                 return pngWith(pixel, QList<QByteArray>(100, zTxtChunk(kUnpacked)));
             }},
            {"gif of a 5000 by 5000 screen",
             [] {
                 return gifWithScreen({5000, 5000});
             }},
            {"progressive 7000 by 7000 at 4:4:4",
             [progressive] {
                 return progressive({7000, 7000});
             }},
            {"progressive 1000 by 1000 of 160000 scans",
             [progressive] {
                 return withScanRepeated(progressive({1000, 1000}), 160'000);
             }},
            {"progressive 7000 by 7000 of 6000 scans",
             [progressive] {
                 return withScanRepeated(progressive({7000, 7000}), 6000);
             }},
            {"baseline jpeg claiming 65500 by 65500",
             [] {
                 QImage picture(16, 16, QImage::Format_RGB32);
                 picture.fill(Qt::gray);
                 return withJpegFrame(jpegOf(picture, false), {65500, 65500}, 0x11);
             }},
            {"png claiming 8192 by 8192",
             [] {
                 return pngClaiming({8192, 8192});
             }},
            {"interlaced png claiming 8192 by 8192",
             [] {
                 return pngClaiming({8192, 8192}, true);
             }},
            {"png cut short claiming 8192 by 8192",
             [] {
                 return pngClaiming({8192, 8192}).chopped(12);
             }},
            {"png cut short of 8192 by 8192 rows",
             [] {
                 const QByteArray png = blackPng({8192, 8192});
                 return png.left(png.size() / 2);
             }},
            {"interlaced png cut short of 8192 by 8192 rows",
             [] {
                 const QByteArray png = blackPng({8192, 8192}, true);
                 return png.left(png.size() / 2);
             }},
            {"png of 1 by 1 whose data unpacks to 1 GB",
             [] {
                 return pngWithExtraData({1, 1}, 1'000'000'000);
             }},
            {"png of 8192 by 8192 whose data unpacks to 200 MB more",
             [] {
                 return pngWithExtraData({8192, 8192}, 200'000'000);
             }},
            {"bmp claiming 8192 by 8192",
             [] {
                 return bmpClaiming({8192, 8192});
             }},
            {"gif of 100000 frames",
             [] {
                 QByteArray gif = gifWithScreen({200, 200});
                 const qsizetype frame = gif.indexOf(char(0x2C));
                 return gif.left(frame) + gif.mid(frame, gif.size() - 1 - frame).repeated(100'000) + ';';
             }},
        };
    }();
    return pictures;
}

}  // namespace test

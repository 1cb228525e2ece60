#include "platform/picture/picture_look.h"

#include <zlib.h>

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <limits>

namespace platform {
namespace {

/// Reads a field of a header that may be cut off; reading past the end answers 0.
class Bytes {
public:
    explicit Bytes(QByteArrayView bytes) : bytes_(bytes) {}

    qsizetype size() const { return bytes_.size(); }
    bool has(qsizetype at, qsizetype count) const { return at >= 0 && count >= 0 && at <= size() - count; }
    quint8 u8(qsizetype at) const { return has(at, 1) ? quint8(bytes_[at]) : 0; }
    quint32 be16(qsizetype at) const { return has(at, 2) ? qFromBigEndian<quint16>(bytes_.data() + at) : 0; }
    quint32 be32(qsizetype at) const { return has(at, 4) ? qFromBigEndian<quint32>(bytes_.data() + at) : 0; }
    quint32 le16(qsizetype at) const {
        return has(at, 2) ? qFromLittleEndian<quint16>(bytes_.data() + at) : 0;
    }
    qint32 le32(qsizetype at) const { return has(at, 4) ? qFromLittleEndian<qint32>(bytes_.data() + at) : 0; }
    QByteArrayView view(qsizetype at, qsizetype count) const {
        return has(at, count) ? bytes_.sliced(at, count) : QByteArrayView();
    }
    /// The first `byte` at or after `at`, or the size when there is none.
    qsizetype find(char byte, qsizetype at) const {
        if (at >= size()) return size();
        const void* found = std::memchr(bytes_.data() + at, byte, static_cast<size_t>(size() - at));
        return found ? static_cast<const char*>(found) - bytes_.data() : size();
    }

private:
    QByteArrayView bytes_;
};

/// Sides beyond this are no picture that anyone shows; they only make the sums below overflow.
constexpr quint32 kLargestSide = 1 << 20;

QSize sizeOf(quint32 width, quint32 height) {
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

// PNG

constexpr qsizetype kPngSignature = 8;
/// Length, type and checksum around a chunk's data.
constexpr qsizetype kPngChunkFrame = 12;

QByteArrayView chunkType(const Bytes& png, qsizetype at) {
    return png.view(at + 4, 4);
}

void lookAtPng(const Bytes& png, PictureFacts& facts) {
    constexpr qsizetype kHeader = kPngSignature + 8;
    if (chunkType(png, kPngSignature) != "IHDR") return;
    facts.size = sizeOf(png.be32(kHeader), png.be32(kHeader + 4));
    facts.bitDepth = png.u8(kHeader + 8);
    constexpr int kChannelsOfColourType[] = {1, 0, 3, 3, 2, 0, 4};
    const int colourType = png.u8(kHeader + 9);
    facts.components = colourType < 7 ? kChannelsOfColourType[colourType] : 0;
    facts.progressive = png.u8(kHeader + 12) != 0;
    for (qsizetype at = kPngSignature; png.has(at, 8);) {
        const QByteArrayView type = chunkType(png, at);
        if (type == "acTL") facts.animated = true;
        if (type == "IDAT" || type == "IEND") break;
        at += kPngChunkFrame + png.be32(at);
    }
}

/// The bytes of the filtered rows that a PNG's header declares, each row of each pass after the byte of its
/// filter; 0 when the header makes no sense.
qint64 pngRowBytes(const Bytes& png) {
    constexpr qsizetype kHeader = kPngSignature + 8;
    const qint64 width = png.be32(kHeader);
    const qint64 height = png.be32(kHeader + 4);
    constexpr int kSamplesOfColourType[] = {1, 0, 3, 1, 2, 0, 4};
    const int colourType = png.u8(kHeader + 9);
    const qint64 bits = png.u8(kHeader + 8) * (colourType < 7 ? kSamplesOfColourType[colourType] : 0);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide || bits == 0) return 0;
    const auto rowsOf = [bits](qint64 across, qint64 down) {
        return across > 0 && down > 0 ? down * (1 + (across * bits + 7) / 8) : 0;
    };
    if (png.u8(kHeader + 12) == 0) return rowsOf(width, height);
    // The seven passes of Adam7: where each starts and how far apart its pixels lie.
    constexpr int kLeft[] = {0, 4, 0, 2, 0, 1, 0}, kTop[] = {0, 0, 4, 0, 2, 0, 1};
    constexpr int kAcross[] = {8, 8, 4, 4, 2, 2, 1}, kDown[] = {8, 8, 8, 4, 4, 2, 2};
    qint64 bytes = 0;
    for (int pass = 0; pass < 7; ++pass) {
        bytes += rowsOf((width - kLeft[pass] + kAcross[pass] - 1) / kAcross[pass],
                        (height - kTop[pass] + kDown[pass] - 1) / kDown[pass]);
    }
    return bytes;
}

/// How many bytes of a PNG's pixel data its rows are unpacked from: to the end of its stream, or to where a
/// little more than the rows has come out. All of them when the data is damaged, which a reader refuses.
qsizetype pngDataNeeded(QByteArrayView data, qint64 rowBytes) {
    constexpr qint64 kAllowance = 64 * 1024;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return data.size();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    char sink[1 << 14];
    qint64 unpacked = 0;
    int result = Z_OK;
    while (result == Z_OK && unpacked <= rowBytes + kAllowance) {
        stream.next_out = reinterpret_cast<Bytef*>(sink);
        stream.avail_out = sizeof sink;
        result = inflate(&stream, Z_NO_FLUSH);
        unpacked += qint64{sizeof sink} - stream.avail_out;
    }
    const qsizetype used = data.size() - stream.avail_in;
    inflateEnd(&stream);
    return result == Z_OK || result == Z_STREAM_END || result == Z_BUF_ERROR ? used : data.size();
}

bool keptInCleanPng(QByteArrayView type) {
    // A chunk whose type starts in capitals is critical: without it there are no pixels.
    if (type.size() == 4 && (type[0] & 0x20) == 0) return true;
    for (const char* kept : {"tRNS", "gAMA", "cHRM", "sRGB", "sBIT", "bKGD", "pHYs", "eXIf"})
        if (type == kept) return true;
    return false;
}

// JPEG

constexpr quint8 kSof0 = 0xC0, kSof15 = 0xCF, kDht = 0xC4, kJpg = 0xC8, kDac = 0xCC;
constexpr quint8 kRst0 = 0xD0, kRst7 = 0xD7, kSoi = 0xD8, kEoi = 0xD9, kSos = 0xDA, kTem = 0x01;

bool isFrameHeader(quint8 marker) {
    return marker >= kSof0 && marker <= kSof15 && marker != kDht && marker != kJpg && marker != kDac;
}

bool isProgressive(quint8 marker) {
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

/// Reads a frame header; false when it cannot be decoded.
bool readFrame(const Bytes& jpeg, qsizetype at, quint8 marker, PictureFacts& facts) {
    constexpr int kMostComponents = 4;
    constexpr quint32 kMostSampling = 4;
    if (!facts.size.isEmpty() || !facts.sampling.isEmpty()) return false;  // a second frame
    facts.progressive = isProgressive(marker);
    // After the length: the precision, the height, the width and the components.
    facts.size = sizeOf(jpeg.be16(at + 5), jpeg.be16(at + 3));
    facts.components = jpeg.u8(at + 7);
    if (facts.components < 1 || facts.components > kMostComponents || !jpeg.has(at + 8, 3 * facts.components))
        return false;
    for (int c = 0; c < facts.components; ++c) {
        const quint8 factors = jpeg.u8(at + 8 + 3 * c + 1);
        const quint32 h = factors >> 4, v = factors & 0xF;
        if (h < 1 || h > kMostSampling || v < 1 || v > kMostSampling) return false;
        facts.sampling.append(QPoint(int(h), int(v)));
    }
    return true;
}

/// The end of the entropy-coded data that starts at `at`: the first marker that is not a restart.
qsizetype endOfScan(const Bytes& jpeg, qsizetype at) {
    for (qsizetype ff = jpeg.find('\xFF', at); ff + 1 < jpeg.size(); ff = jpeg.find('\xFF', ff + 1)) {
        const quint8 next = jpeg.u8(ff + 1);
        if (next != 0 && next != 0xFF && (next < kRst0 || next > kRst7)) return ff;
    }
    return jpeg.size();
}

void lookAtJpeg(const Bytes& jpeg, PictureFacts& facts) {
    qsizetype at = 2;
    while (at < jpeg.size()) {
        at = jpeg.find('\xFF', at);
        while (jpeg.u8(at + 1) == 0xFF) ++at;  // fill bytes
        if (!jpeg.has(at, 2)) return;
        const quint8 marker = jpeg.u8(at + 1);
        at += 2;
        if (marker == kEoi || marker == kSoi) return;
        // A zero after 0xFF outside a scan is stray data, which decoders skip.
        if (marker == 0 || marker == kTem || (marker >= kRst0 && marker <= kRst7)) continue;
        const quint32 length = jpeg.be16(at);
        if (length < 2) return;
        if (isFrameHeader(marker) && !readFrame(jpeg, at, marker, facts)) {
            facts.refused = true;
            return;
        }
        at += length;
        if (marker == kSos) {
            if (++facts.scans > kMostJpegScans) {
                facts.refused = true;
                return;
            }
            at = endOfScan(jpeg, at);
        }
    }
}

// GIF

constexpr qsizetype kGifScreen = 6;
constexpr quint8 kColourTable = 0x80;

/// Past the sub-blocks that start at `at`, which end with one of length 0.
qsizetype pastSubBlocks(const Bytes& gif, qsizetype at) {
    while (gif.has(at, 1) && gif.u8(at) != 0) at += 1 + gif.u8(at);
    return at + 1;
}

qsizetype pastColourTable(quint8 flags) {
    return (flags & kColourTable) ? 3 * (qsizetype{2} << (flags & 0x7)) : 0;
}

void lookAtGif(const Bytes& gif, PictureFacts& facts) {
    constexpr quint8 kImage = 0x2C, kExtension = 0x21, kInterlaced = 0x40;
    constexpr qsizetype kDescriptor = 10;
    facts.components = 4;
    QSize screen = sizeOf(gif.le16(kGifScreen), gif.le16(kGifScreen + 2));
    int frames = 0;
    qsizetype at = kGifScreen + 7 + pastColourTable(gif.u8(kGifScreen + 4));
    while (gif.has(at, 1)) {
        const quint8 block = gif.u8(at);
        if (block == kExtension) {
            at = pastSubBlocks(gif, at + 2);
        } else if (block == kImage) {
            const quint8 flags = gif.u8(at + 9);
            if (frames++ == 0) {
                facts.progressive = (flags & kInterlaced) != 0;
                // A screen of no size takes the first frame's, as the reader does.
                if (screen.isEmpty())
                    screen = sizeOf(gif.le16(at + 1) + gif.le16(at + 5), gif.le16(at + 3) + gif.le16(at + 7));
            }
            at = pastSubBlocks(gif, at + kDescriptor + pastColourTable(flags) + 1);
        } else {
            break;
        }
    }
    facts.size = screen;
    facts.animated = frames > 1;
}

// BMP

void lookAtBmp(const Bytes& bmp, PictureFacts& facts) {
    constexpr qsizetype kInfo = 14;
    constexpr qsizetype kCoreHeader = 12;
    const quint32 header = static_cast<quint32>(bmp.le32(kInfo));
    const quint32 knownHeaders[] = {40, 52, 56, 64, 108, 124};
    if (header == kCoreHeader) {
        facts.size = sizeOf(bmp.le16(kInfo + 4), bmp.le16(kInfo + 6));
        facts.components = 3;
        return;
    }
    if (std::find(std::begin(knownHeaders), std::end(knownHeaders), header) == std::end(knownHeaders)) {
        facts.refused = bmp.has(kInfo, 4);
        return;
    }
    const qint32 width = bmp.le32(kInfo + 4);
    const qint32 height = bmp.le32(kInfo + 8);
    // A negative height marks rows stored from the top.
    if (width > 0 && height != 0 && height != std::numeric_limits<qint32>::min())
        facts.size = sizeOf(quint32(width), quint32(height < 0 ? -height : height));
    facts.components = bmp.le16(kInfo + 14) == 32 ? 4 : 3;
}

// Costs

constexpr qint64 kBytesOfPixel = 4;

qint64 pixelBytes(QSize size, qint64 bytesOfPixel = kBytesOfPixel) {
    return size.isEmpty() ? 0 : qint64{size.width()} * size.height() * bytesOfPixel;
}

qint64 divideUp(qint64 number, qint64 by) {
    return (number + by - 1) / by;
}

/// As Qt's reader picks it: the largest of 1, 2, 4 and 8 that leaves the picture no smaller than shown.
int jpegScale(QSize stored, QSize shown) {
    const int fits =
        std::min(stored.width() / std::max(1, shown.width()), stored.height() / std::max(1, shown.height()));
    return fits >= 8 ? 8 : fits >= 4 ? 4 : fits >= 2 ? 2 : 1;
}

/// The buffers that libjpeg decodes a picture through, beyond what it hands back.
qint64 jpegBuffers(const PictureFacts& facts) {
    int hMost = 1, vMost = 1;
    for (const QPoint& factors : facts.sampling) {
        hMost = std::max(hMost, factors.x());
        vMost = std::max(vMost, factors.y());
    }
    constexpr qint64 kBlock = 8;
    constexpr qint64 kCoefficientsOfBlock = 64 * 2;
    // The rows of samples that it holds for upsampling with their neighbours: three groups of a row of
    // blocks of the most sampled component.
    constexpr qint64 kRowGroups = 3;
    qint64 bytes = qint64{facts.size.width()} * facts.components * vMost * kBlock * kRowGroups;
    if (!facts.progressive) return bytes;
    // Every scan adds to the coefficients of the whole picture, so all of them are held until the last.
    for (const QPoint& factors : facts.sampling) {
        const qint64 across = divideUp(qint64{facts.size.width()} * factors.x(), hMost * kBlock);
        const qint64 down = divideUp(qint64{facts.size.height()} * factors.y(), vMost * kBlock);
        bytes += divideUp(across, factors.x()) * factors.x() * divideUp(down, factors.y()) * factors.y() *
                 kCoefficientsOfBlock;
    }
    return bytes;
}

}  // namespace

QByteArray pictureFormat(QByteArrayView bytes) {
    if (bytes.startsWith("\x89PNG")) return "png";
    if (bytes.startsWith("\xFF\xD8")) return "jpeg";
    if (bytes.startsWith("GIF8")) return "gif";
    if (bytes.startsWith("BM")) return "bmp";
    return {};
}

PictureFacts lookAtPicture(QByteArrayView bytes) {
    PictureFacts facts;
    facts.format = pictureFormat(bytes);
    const Bytes read(bytes);
    if (facts.format == "png") lookAtPng(read, facts);
    if (facts.format == "jpeg") lookAtJpeg(read, facts);
    if (facts.format == "gif") lookAtGif(read, facts);
    if (facts.format == "bmp") lookAtBmp(read, facts);
    return facts;
}

qint64 shownBytes(QSize shown) {
    return pixelBytes(shown);
}

qint64 decodingCost(const PictureFacts& facts, QSize shown) {
    if (facts.size.isEmpty()) return 0;
    QSize decoded = facts.size;
    qint64 bytes = 0;
    if (facts.format == "jpeg") {
        const int scale = jpegScale(facts.size, shown);
        decoded = QSize(int(divideUp(facts.size.width(), scale)), int(divideUp(facts.size.height(), scale)));
        bytes = pixelBytes(decoded) + jpegBuffers(facts);
    } else if (facts.format == "png") {
        constexpr int kWideDepth = 16;
        const qint64 bytesOfPixel = facts.bitDepth == kWideDepth ? 2 * kBytesOfPixel : kBytesOfPixel;
        // The row being read and the one before it, which the filters refer to.
        bytes = pixelBytes(decoded, bytesOfPixel) + 2 * facts.size.width() * bytesOfPixel;
    } else if (facts.format == "gif") {
        // The screen, and a copy of it kept for a frame that asks for it back once shown.
        bytes = 2 * pixelBytes(decoded) + facts.size.width();
    } else {
        bytes = pixelBytes(decoded) + facts.size.width() * kBytesOfPixel;
    }
    return bytes + (decoded != shown ? pixelBytes(shown) : 0);
}

QByteArray withoutPngExtras(const QByteArray& png) {
    if (pictureFormat(png) != "png") return png;
    const Bytes read(png);
    QByteArray kept = png.left(kPngSignature);
    for (qsizetype at = kPngSignature; at < png.size();) {
        const qsizetype length = qsizetype{kPngChunkFrame} + read.be32(at);
        const QByteArrayView type = chunkType(read, at);
        if (keptInCleanPng(type) || !read.has(at, 8))
            kept.append(png.constData() + at, std::min(length, png.size() - at));
        if (type == "IEND") break;
        at += length;
    }
    return kept;
}

QByteArray withoutPngTrailingData(const QByteArray& png) {
    const Bytes read(png);
    if (pictureFormat(png) != "png" || chunkType(read, kPngSignature) != "IHDR") return png;
    const auto dataOf = [&](qsizetype at) {
        return QByteArrayView(png).sliced(at + 8, std::min<qsizetype>(read.be32(at), png.size() - at - 8));
    };
    QByteArray data;
    for (qsizetype at = kPngSignature; read.has(at, 8); at += kPngChunkFrame + read.be32(at))
        if (chunkType(read, at) == "IDAT") data += dataOf(at);
    qsizetype left = pngDataNeeded(data, pngRowBytes(read));
    if (left >= data.size()) return png;

    QByteArray cut = png.left(kPngSignature);
    for (qsizetype at = kPngSignature; at < png.size(); at += kPngChunkFrame + read.be32(at)) {
        const qsizetype length = std::min(kPngChunkFrame + read.be32(at), png.size() - at);
        if (!read.has(at, 8) || chunkType(read, at) != "IDAT") {
            cut.append(png.constData() + at, length);
            continue;
        }
        const QByteArrayView chunkData = dataOf(at);
        const qsizetype taken = std::min(left, chunkData.size());
        if (taken == read.be32(at))
            cut.append(png.constData() + at, length);
        else if (taken > 0)
            cut += pngChunk("IDAT", chunkData.first(taken));
        left -= taken;
    }
    return cut;
}

QByteArray pngChunk(QByteArrayView type, QByteArrayView data) {
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    chunk += type.toByteArray() + data.toByteArray();
    const auto checked = QByteArrayView(chunk).sliced(4);
    const auto crc = quint32(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(checked.data()),
                                   static_cast<uInt>(checked.size())));
    QByteArray sum(4, '\0');
    qToBigEndian(crc, sum.data());
    return chunk + sum;
}

}  // namespace platform

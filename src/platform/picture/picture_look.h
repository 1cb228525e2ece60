#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPoint>
#include <QSize>

// A careful look at a picture's bytes, taken before any decoder reads them: a picture comes from whoever
// uploaded it, and the decoders trust what its header says. Needs nothing but Qt Core, so that the stand-in
// and the app share it.
namespace platform {

/// No real encoder writes more scans to a progressive JPEG than this: the usual progression has 10 for a
/// colour picture and 6 for a grey one, and encoders that search for the smallest file stay below 20. Each
/// scan walks the whole picture again, so a file that repeats a tiny one thousands of times costs seconds.
inline constexpr int kMostJpegScans = 64;

/// The format of a picture by its first bytes: "png", "jpeg", "gif" or "bmp", or empty for anything else.
/// Told here rather than by Qt, which would hand foreign bytes to every decoder that happens to be installed.
QByteArray pictureFormat(QByteArrayView bytes);

/// What the bytes of a picture say of it.
struct PictureFacts {
    /// As `pictureFormat` tells it.
    QByteArray format;
    /// As stored, before any turn that its EXIF asks for; a GIF's logical screen, which every frame is drawn
    /// on. Empty when the header is missing, cut off or makes no sense.
    QSize size;
    /// Colour channels as stored: 1 to 4 in a JPEG or PNG; 3 (or 4 with transparency) otherwise.
    int components = 0;
    /// Bits of one channel of a PNG as stored (8 elsewhere).
    int bitDepth = 8;
    /// The horizontal and vertical sampling factors of each component of a JPEG, in the order of its frame.
    QList<QPoint> sampling;
    /// A progressive JPEG, or an interlaced PNG or GIF.
    bool progressive = false;
    /// The scans of a JPEG as far as its bytes go.
    int scans = 0;
    /// More than one frame: an animated GIF or PNG.
    bool animated = false;
    /// What no decoder should be given: more than `kMostJpegScans` scans, a second frame header, sampling
    /// factors outside the format's range, a BMP header of no known kind.
    bool refused = false;

    /// A picture that a decoder may be given at all.
    bool decodable() const { return !refused && !format.isEmpty() && !size.isEmpty(); }
};

PictureFacts lookAtPicture(QByteArrayView bytes);

/// The most bytes that Qt's reader holds at once to decode the picture and hand it back at `shown` pixels:
/// what it decodes at (a JPEG at the nearest eighth, half or quarter that is not smaller than `shown`, every
/// other format whole), the buffers that it decodes through (the whole coefficient buffer of a progressive
/// JPEG, whatever size it is shown at), and the `shown` pixels themselves.
qint64 decodingCost(const PictureFacts& facts, QSize shown);

/// The bytes of `shown` pixels of four bytes each, the part of `decodingCost` that the caller keeps.
qint64 shownBytes(QSize shown);

/// A PNG with only the chunks that make its pixels: the critical ones and the few small ancillary ones that
/// change how they look (transparency, gamma, chromaticities, significant bits, background, pixel size,
/// EXIF). Texts, colour profiles and every other chunk that a reader might unpack are left out, whole, so
/// that the checksums of the rest stay valid. A chunk cut off by the end of the bytes is kept as far as it
/// goes when it is kept at all, so that a file cut short still shows what came. Bytes that are no PNG come
/// back as they are.
QByteArray withoutPngExtras(const QByteArray& png);

/// The PNG with its pixel data cut off where its stream ends, or a little after the rows that its header
/// declares have come out of it: Qt's reader unpacks whatever follows the rows in search of that end, and a
/// megabyte of zeros packed tight unpacks for seconds. Unpacks the data once to find the place, at no more
/// than the rows cost a decoder. Bytes that are no PNG, or whose data ends in time, come back as they are.
QByteArray withoutPngTrailingData(const QByteArray& png);

/// A chunk of a PNG: its length, its type, its data and their checksum.
QByteArray pngChunk(QByteArrayView type, QByteArrayView data);

}  // namespace platform

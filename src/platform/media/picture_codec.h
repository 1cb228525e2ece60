#pragma once

#include <QByteArray>
#include <QImage>
#include <functional>

// All of these may run in the background, and should for a photo.
namespace platform {

/// 256 MB once decoded: above any phone's ordinary photo, and a bound on what a small file can demand.
inline constexpr qint64 kMaxPicturePixels = qint64{8192} * 8192;

/// What decoding one picture may hold beyond the pixels that it hands back. A picture comes from whoever
/// uploaded it, and a small file can ask a reader for gigabytes: its header is looked at first
/// (`lookAtPicture`), and one that would cost more is refused.
inline constexpr qint64 kMostDecodingBytes = qint64{64} * 1024 * 1024;

/// Decodes a PNG, JPEG, GIF or BMP, told by its content, set upright by its EXIF orientation, as a phone's
/// camera tags it. A null image when the bytes are none of these, the picture is too large, or decoding it
/// would cost more than `kMostDecodingBytes` beyond its pixels or more scans than any encoder writes. The
/// texts and colour profiles of a PNG are not read.
QImage decodePicture(const QByteArray& bytes);

struct DecodedPicture {
    QImage pixels;
    /// The size of the whole picture, also when its pixels were decoded smaller.
    QSize naturalSize;
};

/// Answers the pixel size to decode a picture of the natural size at; larger sizes are not honoured.
using PictureFit = std::function<QSize(QSize natural)>;

/// As `decodePicture`, but straight at the size that `fit` answers when that is smaller, which takes far
/// less memory and time than decoding it whole and scaling it down.
DecodedPicture decodePicture(const QByteArray& bytes, const PictureFit& fit);

/// Whether the bytes run to the end that their format marks. A picture cut short often still decodes, with
/// the rest left blank; this tells it from a whole one.
bool isWholePicture(const QByteArray& bytes);

/// `quality` runs from 0 to 100. What is transparent comes out on white.
QByteArray encodeJpeg(const QImage& picture, int quality);

enum class PngCompression { Normal, Best };
QByteArray encodePng(const QImage& picture, PngCompression compression = PngCompression::Normal);

}  // namespace platform

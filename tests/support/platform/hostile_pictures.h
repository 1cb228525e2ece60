#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <functional>

// Small files that are legal enough for a picture reader, but whose headers ask it for far more than their
// bytes hold.
namespace test {

/// A PNG chunk with its length and checksum.
QByteArray pngChunk(QByteArrayView type, QByteArrayView data);
/// A compressed text chunk whose text unpacks to `unpacked` bytes.
QByteArray zTxtChunk(qsizetype unpacked);
/// The PNG of `picture` with `chunks` after its header.
QByteArray pngWith(const QImage& picture, const QList<QByteArray>& chunks);
/// A PNG whose header claims `size` and whose pixel data is a few bytes.
QByteArray pngClaiming(QSize size, bool interlaced = false);

/// A black PNG of one bit a pixel, whose rows are many pixels for few bytes.
QByteArray blackPng(QSize size, bool interlaced = false);

/// A PNG of `size` whose pixel data goes on for `extra` bytes of zeros once unpacked.
QByteArray pngWithExtraData(QSize size, qsizetype extra);

/// A GIF whose logical screen is `screen` and whose one frame is a single pixel.
QByteArray gifWithScreen(QSize screen);

/// `picture` as a JPEG, progressive when asked.
QByteArray jpegOf(const QImage& picture, bool progressive);
/// The JPEG with the size and the sampling factors of its frame header replaced, its body left as it is.
QByteArray withJpegFrame(QByteArray jpeg, QSize size, quint8 samplingOfEach);
/// The JPEG with its first scan repeated until it has `scans` more.
QByteArray withScanRepeated(const QByteArray& jpeg, int scans);

/// A BMP whose header claims `size` and whose rows are a few bytes.
QByteArray bmpClaiming(QSize size);

/// The files that cost a reader the most for their size, each made when asked: texts that unpack to
/// gigabytes, a vast screen or coefficient buffer, endless scans, headers that claim far more than follows.
struct HostilePicture {
    const char* name;
    std::function<QByteArray()> make;
};
const QList<HostilePicture>& hostilePictures();

}  // namespace test

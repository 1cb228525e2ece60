#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <QtGlobal>
#include <cstring>

// What the app and the video program beside it say to each other. The program plays one video, the address
// of its first argument, at the volume of its second, and quits when its input ends.
namespace platform::videowire {

/// What the program reads: one a line, with a number after "seek" (seconds) and "volume" (0 to 1).
inline constexpr char pauseCommand[] = "pause";
inline constexpr char resumeCommand[] = "resume";
inline constexpr char seekCommand[] = "seek";
inline constexpr char volumeCommand[] = "volume";
/// The last frame is shown: the program sends the next one only then, so that frames never pile up.
inline constexpr char nextCommand[] = "next";

/// What the program writes, each a kind and its fields in a `QDataStream`:
enum class Report : quint8 {
    /// a `VideoStatus` as `qint32`
    Status,
    /// the duration in seconds, then the picture size
    Metadata,
    /// the playhead in seconds, then what is loaded and its total, both in milliseconds of video
    Progress,
    /// a frame, through `writeFrame`
    Frame,
};

/// Frames travel in one format, whose rows are packed.
inline constexpr QImage::Format frameFormat = QImage::Format_ARGB32_Premultiplied;
inline constexpr int maxFrameSide = 8192;

inline void writeFrame(QDataStream& out, const QImage& frame) {
    const QImage packed = frame.convertToFormat(frameFormat);
    const qsizetype rowBytes = qsizetype(packed.width()) * 4;
    QByteArray pixels(rowBytes * packed.height(), Qt::Uninitialized);
    for (int row = 0; row < packed.height(); ++row) {
        std::memcpy(pixels.data() + row * rowBytes, packed.constScanLine(row),
                    static_cast<std::size_t>(rowBytes));
    }
    out << qint32(packed.width()) << qint32(packed.height()) << pixels;
}

/// The frame, or a null picture for one whose fields do not fit together.
inline QImage readFrame(QDataStream& in) {
    qint32 width = 0;
    qint32 height = 0;
    QByteArray pixels;
    in >> width >> height >> pixels;
    const bool fits = width > 0 && height > 0 && width <= maxFrameSide && height <= maxFrameSide &&
                      pixels.size() == qsizetype(width) * height * 4;
    if (!fits) return {};
    QImage frame(width, height, frameFormat);
    const qsizetype rowBytes = qsizetype(width) * 4;
    for (int row = 0; row < height; ++row) {
        std::memcpy(frame.scanLine(row), pixels.constData() + row * rowBytes,
                    static_cast<std::size_t>(rowBytes));
    }
    return frame;
}

}  // namespace platform::videowire

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

namespace platform {

struct VideoMetadata {
    /// In seconds.
    double duration = 0;
    QSize pictureSize;
};

enum class VideoStatus {
    Started,
    /// Stopped at the end of the video. A `seek` then goes on playing, unless a `pause` follows it.
    Ended,
    Paused,
    Resumed,
    /// The connection is gone: it was closed, or the video cannot be played.
    Closed,
};

/// What a stream reports, each in a later turn and never after the stream is destructed. Any may be empty.
struct VideoListener {
    /// Once for each `play`.
    std::function<void(const VideoMetadata&)> metadata;
    std::function<void(VideoStatus)> status;
    std::function<void(const QImage&)> frame;
};

/// Progressive playback of one video at a time. Times are in seconds. It may be destructed by its listener.
class VideoStream {
public:
    virtual ~VideoStream() = default;

    /// Starts the video at this address from its beginning.
    virtual void play(const QString& url) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void seek(double time) = 0;
    virtual void close() = 0;

    /// The playhead.
    virtual double time() const = 0;
    /// How far the download is. Only their ratio is dependable; the total is 0 while it is unknown.
    virtual double bytesLoaded() const = 0;
    virtual double bytesTotal() const = 0;

    /// From 0 to 1; 1 at first.
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    /// How much to load ahead before playing: a wish, which a stream with a buffer of its own ignores.
    virtual void setBufferTime(double time) = 0;
};

}  // namespace platform

#pragma once

#include <QImage>
#include <functional>
#include <memory>

#include "platform/media/video_stream.h"

class QDialog;

namespace platform {

/// The computer's camera and video player. They live in a module of their own, which their first use
/// loads: the multimedia libraries, and the sound system's below them, would slow every start, and most
/// sessions neither take a photo nor play a video. The module knows nothing of the rest of the platform.
class Multimedia {
public:
    /// Runs a call in a later turn of the event loop.
    using Post = std::function<void(std::function<void()>)>;

    virtual ~Multimedia() = default;

    virtual bool hasCamera() const = 0;
    /// Shows what the camera sees. Accepting it leaves the last frame in `picture`; a failing camera
    /// rejects it.
    virtual std::unique_ptr<QDialog> createViewfinder(std::shared_ptr<QImage> picture) = 0;
    /// Reports through `post`.
    virtual std::unique_ptr<VideoStream> createStream(Post post, VideoListener listener) = 0;

    /// The module beside the program, loaded by the first call. Null when it cannot be loaded, which the
    /// log tells once.
    static Multimedia* load();
    /// The module in that folder, or null.
    static Multimedia* loadFrom(const QString& folder);
};

}  // namespace platform

/// What the module exports: its one instance, which lasts as long as the program.
extern "C" platform::Multimedia* yumodoMultimedia();

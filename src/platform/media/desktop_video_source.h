#pragma once

#include <QString>
#include <memory>

#include "platform/media/video_source.h"

namespace platform {

class Tasks;

/// Plays each video in a program of its own beside this one, which ends with the video: what the
/// multimedia libraries load, their threads and their buffers are all given back then.
class DesktopVideoSource : public VideoSource {
public:
    explicit DesktopVideoSource(Tasks& tasks);
    /// With another program, which speaks as the video program does.
    DesktopVideoSource(Tasks& tasks, QString program) : tasks_(tasks), program_(std::move(program)) {}

    std::unique_ptr<VideoStream> createStream(VideoListener listener) override;

private:
    Tasks& tasks_;
    QString program_;
};

}  // namespace platform

#pragma once

#include <memory>

#include "platform/media/video_source.h"

namespace platform {

class Tasks;

/// Plays video through the multimedia module, which the first stream loads.
class DesktopVideoSource : public VideoSource {
public:
    explicit DesktopVideoSource(Tasks& tasks) : tasks_(tasks) {}

    std::unique_ptr<VideoStream> createStream(VideoListener listener) override;

private:
    Tasks& tasks_;
};

}  // namespace platform

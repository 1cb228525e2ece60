#pragma once

#include <memory>

#include "platform/media/video_stream.h"

namespace platform {

/// Makes video streams. One that has not played yet costs next to nothing.
class VideoSource {
public:
    virtual ~VideoSource() = default;

    virtual std::unique_ptr<VideoStream> createStream(VideoListener listener) = 0;
};

}  // namespace platform

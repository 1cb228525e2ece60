#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "platform/media/video_source.h"

namespace test {

/// The state of one fake stream, which outlives it. Pausing and resuming are reported as a real stream would;
/// everything else happens when the test says so.
struct FakeVideo {
    /// Each of these is a turn of its own, and does nothing once the stream is gone.
    void report(const platform::VideoMetadata& metadata) const;
    void report(platform::VideoStatus status) const;
    void report(const QImage& frame) const;

    /// The address of every `play`.
    QStringList played;
    bool playing = false;
    bool closed = false;
    double time = 0;
    double bytesLoaded = 0;
    double bytesTotal = 0;
    double volume = 1;
    double bufferTime = 0;
    platform::VideoListener listener;
};

class FakeVideoSource : public platform::VideoSource {
public:
    std::unique_ptr<platform::VideoStream> createStream(platform::VideoListener listener) override;

    /// Of the stream that was made last. Throws when there is none.
    FakeVideo& last() const { return *videos.at(videos.size() - 1); }

    std::vector<std::shared_ptr<FakeVideo>> videos;
};

}  // namespace test

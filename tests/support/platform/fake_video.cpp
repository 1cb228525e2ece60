#include "support/platform/fake_video.h"

#include <utility>

#include "platform/device/host.h"
#include "platform/device/tasks.h"
#include "platform/value/object.h"

namespace test {
namespace {

using platform::VideoStatus;

/// Takes a copy, since the listener may destruct the stream.
template <class Callback, class Argument>
void notify(Callback callback, const Argument& argument) {
    if (callback) platform::runTurn([&] { callback(argument); });
}

class FakeStream : public platform::VideoStream {
public:
    explicit FakeStream(std::shared_ptr<FakeVideo> video) : video_(std::move(video)) {}
    ~FakeStream() override {
        video_->listener = {};
        video_->playing = false;
        video_->closed = true;
    }

    void play(const QString& url) override {
        video_->played.append(url);
        video_->time = 0;
        video_->closed = false;
        change(true, VideoStatus::Started);
    }
    void pause() override { change(false, VideoStatus::Paused); }
    void resume() override { change(true, VideoStatus::Resumed); }
    void seek(double time) override { video_->time = time; }
    void close() override {
        video_->closed = true;
        change(false, VideoStatus::Closed);
    }

    double time() const override { return video_->time; }
    double bytesLoaded() const override { return video_->bytesLoaded; }
    double bytesTotal() const override { return video_->bytesTotal; }
    double volume() const override { return video_->volume; }
    void setVolume(double volume) override { video_->volume = volume; }
    void setBufferTime(double time) override { video_->bufferTime = time; }

private:
    void change(bool playing, VideoStatus status) {
        video_->playing = playing;
        platform::Host::current().tasks().post([video = video_, status] { video->report(status); });
    }

    std::shared_ptr<FakeVideo> video_;
};

}  // namespace

void FakeVideo::report(const platform::VideoMetadata& metadata) const {
    notify(listener.metadata, metadata);
}

void FakeVideo::report(VideoStatus status) const {
    notify(listener.status, status);
}

void FakeVideo::report(const QImage& frame) const {
    notify(listener.frame, frame);
}

std::unique_ptr<platform::VideoStream> FakeVideoSource::createStream(platform::VideoListener listener) {
    videos.push_back(std::make_shared<FakeVideo>(FakeVideo{.listener = std::move(listener)}));
    return std::make_unique<FakeStream>(videos.back());
}

}  // namespace test

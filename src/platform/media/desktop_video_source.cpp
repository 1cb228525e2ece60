#include "platform/media/desktop_video_source.h"

#include <utility>

#include "platform/device/tasks.h"
#include "platform/media/multimedia.h"

namespace platform {
namespace {

/// Where the player is missing: each video closes at once.
class MissingStream : public VideoStream {
public:
    MissingStream(Tasks& tasks, VideoListener listener) : tasks_(tasks), listener_(std::move(listener)) {}

    void play(const QString& /*url*/) override {
        tasks_.post([closed = listener_.status, wanted = std::weak_ptr(alive_)] {
            if (!wanted.expired() && closed) closed(VideoStatus::Closed);
        });
    }
    void pause() override {}
    void resume() override {}
    void seek(double /*time*/) override {}
    void close() override {}
    double time() const override { return 0; }
    double bytesLoaded() const override { return 0; }
    double bytesTotal() const override { return 0; }
    double volume() const override { return 1; }
    void setVolume(double /*volume*/) override {}
    void setBufferTime(double /*time*/) override {}

private:
    Tasks& tasks_;
    VideoListener listener_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

}  // namespace

std::unique_ptr<VideoStream> DesktopVideoSource::createStream(VideoListener listener) {
    Multimedia* multimedia = Multimedia::load();
    if (!multimedia) return std::make_unique<MissingStream>(tasks_, std::move(listener));
    return multimedia->createStream(
        [&tasks = tasks_](std::function<void()> call) { tasks.post(std::move(call)); }, std::move(listener));
}

}  // namespace platform

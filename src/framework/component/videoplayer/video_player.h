#pragma once

#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

#include "framework/component/ui_component.h"
#include "platform/device/timer.h"
#include "platform/display/bitmap.h"
#include "platform/media/video_stream.h"

namespace kelo {

class VideoUI;

/// "01:15", or "01:02:05" from an hour on.
QString formatVideoTime(double seconds);
/// Where a source is played from: a file id, a web address or a path on the server. Empty for anything else.
QString videoAddress(const Value& source);

/// Plays one video in a black box, with a control bar over its bottom edge. Its value is the video's source.
/// Times are in seconds, and sizes are not scaled.
///
/// For full screen it leaves its page and becomes the pop-up. However that pop-up closes, it goes back.
class VideoPlayer : public UIComponent {
    KELO_CLASS

public:
    VideoPlayer();

    void refresh() override;
    bool sizeChange(double width, double height) override;
    /// The open pop-up is not torn down: closing it only ends full screen.
    void destory() override;
    Color backgroundColor() const override { return backgroundColor_.value_or(0x000000); }

    using UIComponent::getValue;
    using UIComponent::setValue;
    void setValue(const Value& source) override;
    Value getValue() const override { return source_; }

    /// Starts the video, or resumes one that has started.
    void play();
    void pause();
    void seek(double time);

    bool autoPlay() const { return autoPlay_.value_or(true); }
    void setAutoPlay(bool on) { autoPlay_ = on; }
    bool loop() const { return loop_.value_or(false); }
    void setLoop(bool on) { loop_ = on; }
    double bufferTime() const { return bufferTime_.value_or(kDefaultBufferTime); }
    void setBufferTime(double time) { bufferTime_ = unlessNaN(time); }
    /// From 0 to 1.
    double volume() const { return volume_.value_or(kDefaultVolume); }
    void setVolume(double volume);
    /// Unmuting brings back the volume of before; the volume slider stays where it is.
    bool muted() const { return stream_->volume() == 0; }
    void setMuted(bool muted);

    /// 0 until the stream has reported it.
    double totalTime() const { return metadata_ ? metadata_->duration : 0; }
    double currentTime() const { return stream_->time(); }
    double bytesLoaded() const { return stream_->bytesLoaded(); }
    double bytesTotal() const { return stream_->bytesTotal(); }
    VideoUI& bar() const;

private:
    static constexpr double kDefaultBufferTime = 10;
    static constexpr double kDefaultVolume = 0.5;

    /// What full screen has to put back.
    struct Home {
        Weak<UIComponent> parent;
        int index = 0;
        QRectF box;
        bool stageWasFullScreen = false;
    };

    // The stream and the clock
    void takeMetadata(const platform::VideoMetadata& metadata);
    void takeStatus(platform::VideoStatus status);
    void endPlayback();
    void setStreamVolume(double volume);
    void resetClock();
    void stepClock();
    void showTime();
    void layout();
    void fitPicture();

    // The controls (video_player_controls.cpp)
    void connectControls();
    void listenToThePointer();
    void togglePlaying();
    void enterFullScreen();
    void leaveFullScreen();
    /// Answers false when its page is gone.
    bool returnHome();

    Ref<platform::Bitmap> picture_;
    Ref<VideoUI> bar_;
    std::unique_ptr<platform::VideoStream> stream_;
    Value source_ = nullptr;
    std::optional<platform::VideoMetadata> metadata_;
    platform::Timer clock_;
    bool clockFollows_ = true;
    std::optional<double> volumeBeforeMute_;
    std::optional<Home> home_;
    /// One finger sends a mouse event after each touch event, which must not count again.
    bool skipsMouseMove_ = false;
    bool skipsClick_ = false;
    std::optional<bool> autoPlay_, loop_;
    std::optional<double> bufferTime_, volume_;
};

}  // namespace kelo

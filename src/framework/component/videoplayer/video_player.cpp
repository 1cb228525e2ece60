/*
 * Drives one video stream and keeps the picture, the control bar and the clock in step with it.
 * Setting a source forgets the old metadata and may start playing; the stream then answers through
 * takeMetadata, takeStatus and the frame callback. Metadata starts a timer whose ticks copy the
 * stream's position to the time slider, and the time text is read from that slider. metadata_ also
 * tells a video that can be resumed from one that has to be started. clockFollows_ decides whether
 * the slider follows the stream.
 */
#include "framework/component/videoplayer/video_player.h"

#include <algorithm>
#include <cmath>

#include "framework/component/videoplayer/video_ui.h"
#include "framework/reflect/describe.h"
#include "framework/system/pop_up.h"
#include "framework/tools/url_request_util.h"
#include "platform/device/host.h"
#include "platform/media/video_source.h"

// The stream, the picture and the clock.
namespace kelo {
namespace {

using platform::VideoMetadata;
using platform::VideoStatus;

constexpr double kBarHeight = 100;
constexpr double kClockMs = 200;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

QString twoDigits(int number) {
    return QString::number(number).rightJustified(2, '0');
}

}  // namespace

// Fractions of a second are dropped. 3725 gives 3725 / 3600 = 1 hour, 125 / 60 = 2 minutes and 5
// seconds, shown as "01:02:05".
QString formatVideoTime(double seconds) {
    const int whole = platform::toInt32(seconds);
    const QString hours = whole < kSecondsPerHour ? QString() : twoDigits(whole / kSecondsPerHour) + ':';
    return hours + twoDigits(whole % kSecondsPerHour / kSecondsPerMinute) + ':' +
           twoDigits(whole % kSecondsPerMinute);
}

QString videoAddress(const Value& source) {
    if (source.isWholeNumber()) return UrlRequestUtil::getFileDownLoadUrl(source);
    if (!source.isText() || source.isBlank()) return {};
    const QString text = source.toString();
    const bool onTheWeb = text.startsWith("http://") || text.startsWith("https://");
    return onTheWeb ? text : UrlRequestUtil::getFileDownLoadUrl(source);
}

const ClassInfo& VideoPlayer::staticClass() {
    using C = VideoPlayer;
    static const ClassInfo info =
        Describe<C, UIComponent>("kelo.framework.component.videoplayer.VideoPlayer")
            .property("autoPlay", &C::autoPlay, &C::setAutoPlay, &C::autoPlay_)
            .property("loop", &C::loop, &C::setLoop, &C::loop_)
            .property("bufferTime", &C::bufferTime, &C::setBufferTime, &C::bufferTime_)
            .property("volume", &C::volume, &C::setVolume, &C::volume_)
            .property("muted", &C::muted, &C::setMuted)
            .property("totalTime", &C::totalTime)
            .property("currentTime", &C::currentTime)
            .property("bytesLoaded", &C::bytesLoaded)
            .property("bytesTotal", &C::bytesTotal)
            .method("play", &C::play)
            .method("pause", &C::pause)
            .method("seek", &C::seek);
    return info;
}

VideoPlayer::VideoPlayer() : picture_(add<platform::Bitmap>()), bar_(add<VideoUI>()) {
    stream_ = platform::Host::current().video().createStream({
        .metadata = guard(this, [this](const VideoMetadata& metadata) { takeMetadata(metadata); }),
        .status = guard(this, [this](VideoStatus status) { takeStatus(status); }),
        .frame = guard(this,
                       [this](const QImage& frame) {
                           picture_->setImage(frame);
                           // Fitting is repeated for each frame, since the scale depends on the
                           // frame's own size in pixels.
                           fitPicture();
                       }),
    });
    bar_->setVisible(false);
    listenToThePointer();
}

VideoUI& VideoPlayer::bar() const {
    return *bar_;
}

void VideoPlayer::refresh() {
    UIComponent::refresh();
    connectControls();
    layout();
    bar_->refresh();
}

bool VideoPlayer::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    layout();
    return true;
}

void VideoPlayer::destory() {
    // While this is the current pop-up, teardown goes ahead in one case only: it has left its
    // parent, it has a home, and returnHome finds the page gone. With a parent still there, no
    // home, or a successful return, the player lives on.
    if (PopUp::currentPop() == this && (parent() || !home_ || returnHome())) return;
    clock_.stop();
    picture_->setImage({});
    stream_->close();
    UIComponent::destory();
}

void VideoPlayer::setValue(const Value& source) {
    if (source.looselyEquals(source_)) return;
    source_ = source;
    // Must come before play(), which would otherwise resume the old video instead of opening the
    // new address.
    metadata_.reset();
    resetClock();
    if (autoPlay()) play();
    valueChanged(this);
}

void VideoPlayer::play() {
    const QString address = videoAddress(source_);
    if (address.isEmpty()) return;
    // Until metadata has arrived, each call opens the address anew; after that the stream is
    // resumed.
    metadata_ ? stream_->resume() : stream_->play(address);
    bar_->setPlaying(true);
}

void VideoPlayer::pause() {
    stream_->pause();
    bar_->setPlaying(false);
}

void VideoPlayer::seek(double time) {
    stream_->seek(time);
    // Moves the slider at once instead of at the next tick, which may be 200 ms away. The thumb
    // stays put while clockFollows_ is off.
    stepClock();
}

void VideoPlayer::setVolume(double volume) {
    // Wheel steps may overshoot, so 0.99 + 0.03 is held at 1. clamp lets NaN through, so unlessNaN
    // has to look at its result.
    volume_ = unlessNaN(std::clamp(volume, 0.0, 1.0));
    // The stream gets the new volume through the slider's change handler, which connectControls
    // sets.
    bar_->volumeSlider().setValue(this->volume());
}

void VideoPlayer::setMuted(bool muted) {
    // Remembers the volume only when sound is on; muting twice would otherwise store 0, and
    // unmuting would stay silent.
    if (muted && !this->muted()) volumeBeforeMute_ = stream_->volume();
    setStreamVolume(muted ? 0 : volumeBeforeMute_.value_or(stream_->volume()));
}

void VideoPlayer::setStreamVolume(double volume) {
    stream_->setVolume(volume);
    bar_->setMuted(muted());
}

void VideoPlayer::takeMetadata(const VideoMetadata& metadata) {
    // Stored first, because fitPicture and the clock read it.
    metadata_ = metadata;
    fitPicture();
    stream_->setBufferTime(bufferTime());
    if (muted()) {
        // A mute that the user chose before the video came stays; the volume comes back when it is lifted.
        volumeBeforeMute_ = volume();
    } else {
        setStreamVolume(volume());
    }
    bar_->setVisible(true);
    // Set without a change, since the handler would pass the volume to the stream and lift a mute
    // kept just above.
    bar_->volumeSlider().setValueWithOutChange(volume());
    bar_->setTotalTime(formatVideoTime(metadata.duration));
    bar_->timeSlider().setMaximum(metadata.duration);
    clock_.start(kClockMs, [this] { stepClock(); });
}

void VideoPlayer::takeStatus(VideoStatus status) {
    switch (status) {
        case VideoStatus::Started:
            // The video before this one may have ended or been paused.
            clockFollows_ = true;
            showTime();
            break;
        case VideoStatus::Ended: endPlayback(); break;
        case VideoStatus::Paused: clockFollows_ = false; break;
        case VideoStatus::Resumed: clockFollows_ = true; break;
        case VideoStatus::Closed:
            // There is nothing left to resume, so the play button offers a fresh start.
            clock_.stop();
            metadata_.reset();
            bar_->setPlaying(false);
            break;
    }
}

void VideoPlayer::endPlayback() {
    // Comes while the clock may still follow, so that the thumb returns to the start. Following is
    // switched off only afterwards, and a Started or Resumed status turns it on again.
    seek(0);
    if (loop()) return;
    pause();
    clockFollows_ = false;
}

void VideoPlayer::resetClock() {
    clock_.stop();
    // The slider goes back to 0 before showTime, which takes its text from there. The timer stays
    // off until the next metadata.
    bar_->timeSlider().setValueWithOutChange(0);
    bar_->timeSlider().setColorChangePosition2(0);
    bar_->setTotalTime({});
    showTime();
}

void VideoPlayer::stepClock() {
    Slider& slider = bar_->timeSlider();
    if (metadata_ && bytesTotal() != 0) {
        // Turns bytes into seconds on the slider's scale: 2 of 8 million bytes in a video of 60
        // seconds mark 15. This goes on while the user drags the thumb; only the position waits.
        const double loaded = bytesLoaded() / bytesTotal() * totalTime();
        if (loaded != slider.colorChangePosition2()) slider.setColorChangePosition2(loaded);
    }
    if (!clockFollows_) return;
    // With a change, each tick would make the stream seek to its own position.
    slider.setValueWithOutChange(currentTime());
    showTime();
}

void VideoPlayer::showTime() {
    // The live value follows a thumb being dragged, so the text shows where the user would land
    // and not where the video is.
    const QString time = formatVideoTime(bar_->timeSlider().getLiveValue());
    // The timer ticks five times a second but the text changes once, and each new text is measured
    // again by the bar.
    if (time != bar_->currentTime()) bar_->setCurrentTime(time);
}

void VideoPlayer::layout() {
    fitPicture();
    bar_->sizeChange(width(), kBarHeight);
    bar_->setY(height() - kBarHeight);
}

void VideoPlayer::fitPicture() {
    const QSize frame = picture_->image().size();
    if (frame.isEmpty()) return;
    const QSizeF box(width(), height());
    // Before metadata the frame fills the whole box. After it, a 1600 by 900 picture in a box of
    // 400 by 300 is shown at 400 by 225 and moved down by 37.5. The scale is taken from the frame,
    // so a frame 800 wide gets 0.5.
    const QSizeF shown = metadata_ ? QSizeF(metadata_->pictureSize).scaled(box, Qt::KeepAspectRatio) : box;
    picture_->setScale(shown.width() / frame.width(), shown.height() / frame.height());
    picture_->moveTo((box.width() - shown.width()) / 2, (box.height() - shown.height()) / 2);
}

}  // namespace kelo

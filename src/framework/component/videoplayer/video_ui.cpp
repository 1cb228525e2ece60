/*
 * Builds and lays out the control bar of the video player: time text, time slider, play, volume
 * and full-screen buttons, and volume slider. It decides nothing about playback; the player
 * connects the controls and reports state back through the setters, which update the text or swap
 * an icon. Both times share one label, so either setter rewrites it. Positions are computed afresh
 * in layout on each refresh and change of size.
 */
#include "framework/component/videoplayer/video_ui.h"

#include <algorithm>
#include <utility>

#include "framework/reflect/describe.h"

namespace kelo {
namespace {

// None of these is scaled.
constexpr double kPlaySide = 45;
constexpr double kFullScreenSide = 20;
constexpr double kVolumeSide = 18;
constexpr QSizeF kVolumeSliderSize(80, 20);
constexpr double kTimeSliderHeight = 25;
constexpr double kTimeTextWidth = 100;
constexpr double kSideMargin = 15;
constexpr double kBottomMargin = 5;
constexpr double kGapAbovePlay = 10;
constexpr double kGapAfterPlay = 20;
constexpr double kGapAfterVolume = 5;

constexpr Color kLoadedColor = 0x555555;
constexpr Color kTimeTextColor = 0xFFFFFF;

void setUpButton(Icon& button, double side, const char* path) {
    button.setSize(side, side);
    button.setDirection(IconDirection::Right);
    button.setBackgroundAlpha(0);
    // The margins of a caption would push the picture off the centre.
    button.setLeftMargin(0);
    button.setRightMargin(0);
    button.setIcon(path);
}

}  // namespace

const ClassInfo& VideoUI::staticClass() {
    using C = VideoUI;
    static const ClassInfo info =
        Describe<C, UIComponent>("kelo.framework.component.videoplayer.VideoUI")
            .property("currentTime", &C::currentTime, &C::setCurrentTime, &C::currentTime_)
            .property("totalTime", &C::totalTime, &C::setTotalTime, &C::totalTime_)
            .property("playing", &C::playing, &C::setPlaying)
            .property("muted", &C::muted, &C::setMuted)
            .property("isFullScreen", &C::isFullScreen, &C::setIsFullScreen);
    return info;
}

VideoUI::VideoUI()
    : timeText_(add<Label>()),
      timeSlider_(add<Slider>()),
      playIcon_(add<MenuIcon>()),
      volumeIcon_(add<Icon>()),
      volumeSlider_(add<Slider>()),
      fullScreenIcon_(add<Icon>()) {
    // The clock and the sliders change all the time, which is no change of the player's value.
    setBubble(false);
    timeText_->setFontColor(kTimeTextColor);
    timeSlider_->setColor2(kLoadedColor);
    volumeSlider_->setSize(kVolumeSliderSize.width(), kVolumeSliderSize.height());
    // The setters swap a picture only when their flag changes, so the first pictures have to be
    // put in here.
    setUpButton(*playIcon_, kPlaySide, playIconPath);
    setUpButton(*volumeIcon_, kVolumeSide, volumeIconPath);
    setUpButton(*fullScreenIcon_, kFullScreenSide, fullScreenIconPath);
}

void VideoUI::refresh() {
    UIComponent::refresh();
    for (UIComponent* control : childrenOf()) control->refresh();
    // Comes before layout, which centres the text by its height and so needs it sized.
    showTimes();
    layout();
}

bool VideoUI::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    layout();
    return true;
}

void VideoUI::setCurrentTime(const QString& time) {
    currentTime_ = time;
    showTimes();
}

void VideoUI::setTotalTime(const QString& time) {
    totalTime_ = time;
    showTimes();
}

void VideoUI::setPlaying(bool playing) {
    // Stores the new state and compares it with the old in one step, so a repeated call does not
    // load the icon again.
    if (std::exchange(playing_, playing) == playing) return;
    playIcon_->setIcon(playing ? pauseIconPath : playIconPath);
}

void VideoUI::setMuted(bool muted) {
    if (std::exchange(muted_, muted) == muted) return;
    volumeIcon_->setIcon(muted ? mutedIconPath : volumeIconPath);
}

void VideoUI::setIsFullScreen(bool fullScreen) {
    if (std::exchange(isFullScreen_, fullScreen) == fullScreen) return;
    fullScreenIcon_->setIcon(fullScreen ? exitFullScreenIconPath : fullScreenIconPath);
}

void VideoUI::layout() {
    // The row is centred on the play button. In a bar 100 high the middle is 100 - 5 - 22.5 =
    // 72.5, which puts the button at 50 and the time slider above it at 50 - 25 - 10 = 15.
    const double middle = height() - kBottomMargin - kPlaySide / 2;
    const auto place = [middle](UIComponent& control, double x) {
        control.moveTo(x, middle - control.height() / 2);
    };
    place(*timeText_, kSideMargin);
    place(*playIcon_, (width() - kPlaySide) / 2);
    // Each control in this chain starts from the right edge of the one before, so the order
    // matters. In a bar 400 wide, play is at 177.5, the volume icon at 242.5 and its slider at
    // 265.5.
    place(*volumeIcon_, playIcon_->rightEdge() + kGapAfterPlay);
    place(*volumeSlider_, volumeIcon_->rightEdge() + kGapAfterVolume);
    place(*fullScreenIcon_, width() - kFullScreenSide - kSideMargin);
    timeSlider_->sizeChange(width() - 2 * kSideMargin, kTimeSliderHeight);
    timeSlider_->moveTo(kSideMargin, playIcon_->y() - kTimeSliderHeight - kGapAbovePlay);
}

void VideoUI::showTimes() {
    // The text is set before it is measured below. The label is at least 100 wide and grows for
    // longer times, such as those with hours. Until the total is known, the text ends in the
    // slash.
    timeText_->setValue(currentTime() + '/' + totalTime());
    // The font is scaled although the bar is not.
    timeText_->sizeChange(std::max(kTimeTextWidth, timeText_->textWidth()), timeText_->height());
}

}  // namespace kelo

#include <algorithm>
#include <utility>

#include "framework/component/videoplayer/video_player.h"
#include "framework/component/videoplayer/video_ui.h"
#include "framework/system/pop_up.h"
#include "platform/display/stage.h"

// The bar's controls, the pointer and full screen.
namespace kelo {
namespace {

using platform::Stage;

/// How far above the bar a mouse already brings it up.
constexpr double kBarReach = 30;
/// A notch of the wheel is a delta of 3, of which the volume takes a hundredth, as the stepper takes a step.
constexpr double kVolumePerWheelStep = 0.03;

}  // namespace

void VideoPlayer::connectControls() {
    bar_->playIcon().setClick([this] { togglePlaying(); });
    bar_->volumeIcon().setClick([this] { setMuted(!muted()); });
    bar_->fulllScreenIcon().setClick([this] { home_ ? leaveFullScreen() : enterFullScreen(); });

    bar_->volumeSlider().setMaximum(1);
    bar_->volumeSlider().setChange([this](Slider& slider) { setStreamVolume(slider.getValue().toNumber()); });

    Slider& timeline = bar_->timeSlider();
    timeline.setChange([this](Slider& slider) {
        stream_->seek(slider.getValue().toNumber());
        showTime();
    });
    timeline.setThumbDragStart([this] { clockFollows_ = false; });
    timeline.setThumbDraging([this] { showTime(); });
    timeline.setThumbDragEnd([this] { clockFollows_ = true; });
}

void VideoPlayer::listenToThePointer() {
    const auto listen = [this](EventType type, const Handler& handler) {
        addOrRemoveEvent(type, handler, Slot::Begin);
    };
    listen(EventType::TouchMove, [this] { skipsMouseMove_ = true; });
    listen(EventType::MouseMove, [this](UIComponent&, PointerEvent& event) {
        if (std::exchange(skipsMouseMove_, false)) return;
        bar_->setVisible(globalToLocal(event.stagePosition()).y() > bar_->y() - kBarReach);
    });
    listen(EventType::TouchTap, [this](UIComponent&, PointerEvent& event) {
        skipsClick_ = true;
        // By the target, since a tap on the full-screen button has moved the bar away by now.
        if (&event.target() == this) bar_->setVisible(!bar_->visible());
    });
    listen(EventType::Click, [this] {
        if (!std::exchange(skipsClick_, false) && !bar_->visible()) togglePlaying();
    });
    listen(EventType::MouseWheel, [this](UIComponent&, PointerEvent& event) {
        setVolume(volume() + event.wheelSteps() * kVolumePerWheelStep);
    });
    setFullScreen([this] {
        if (!Stage::current().isFullScreen()) return leaveFullScreen();
        // Full screen reached by other means takes along one player in sight: none on a page below or in a
        // stack behind, and none while a player holds the full screen already.
        if (!home_ && isShown() && !dynamic_cast<VideoPlayer*>(PopUp::currentPop())) enterFullScreen();
    });
}

void VideoPlayer::togglePlaying() {
    bar_->playing() ? pause() : play();
}

void VideoPlayer::enterFullScreen() {
    Stage& screen = Stage::current();
    UIComponent& holder = *getParent();
    home_ = {holder, holder.getChildIndex(*this), {x(), y(), width(), height()}, screen.isFullScreen()};
    bar_->setIsFullScreen(true);
    PopUp::show(*this);
    screen.setFullScreen(true);
    moveTo(0, 0);
    sizeChange(screen.width(), screen.height());
}

void VideoPlayer::leaveFullScreen() {
    if (home_) PopUp::close(this);
}

bool VideoPlayer::returnHome() {
    const Home home = *std::exchange(home_, std::nullopt);
    bar_->setIsFullScreen(false);
    if (!home.stageWasFullScreen) Stage::current().setFullScreen(false);
    if (!home.parent.isAlive()) return false;

    sizeChange(home.box.width(), home.box.height());
    moveTo(home.box.x(), home.box.y());
    home.parent->addChildAt(*this, std::min(home.index, home.parent->numChildren()));
    return true;
}

}  // namespace kelo

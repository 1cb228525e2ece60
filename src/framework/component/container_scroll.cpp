/*
 * Turns a press, its moves and its release into scroll offsets, then lets the content glide,
 * spring back and come to rest. `MOUSE_DOWN` stops a running motion and notes the start,
 * `MOUSE_MOVE` drags both axes, and `MOUSE_UP` hands a speed to `startMotion`. From there
 * `ENTER_FRAME` runs on each frame, with `followMouse_` as its phase, until `comeToRest` stops it
 * and runs the handlers. Changed offsets show only after `updateScroll`, which also renews the
 * scroll limits.
 */
#include <cmath>

#include "framework/app_state.h"
#include "framework/component/container.h"
#include "framework/component/label.h"
#include "framework/component/scroll.h"
#include "framework/system/entry.h"
#include "platform/device/host.h"
#include "platform/display/stage.h"

// Drag scrolling and pull-to-refresh.
namespace kelo {
namespace {

/// How far the finger may wander before a tap becomes a drag; not scaled.
constexpr int kTapTolerance = 10;
constexpr double kPullLabelMargin = 20;
constexpr double kFullPullMargin = 40;
constexpr double kLargestOvershoot = 100;
constexpr int kGlide = 0;
constexpr int kSpringBack = -1;
constexpr Color kPullLabelColor = 0x909090;

// Held as application state and not in a container, so that one lock governs them all.
struct ScrollLock {
    bool free = true;
};

double friction() {
    return scaled(Entry::isIOS() ? 1.5 : 1 / 1.5);
}

}  // namespace

double Container::getTime() {
    return platform::nowMs();
}

bool Container::canScroll() {
    return appState<ScrollLock>().free;
}

void Container::setCanScroll(bool free) {
    appState<ScrollLock>().free = free;
}

void Container::positionChange(double horizontal, double vertical) {
    horizontal_.moveTo(horizontal);
    vertical_.moveTo(vertical);
    // The moves above are limited by the maxima of the previous `updateScroll`, so resized content
    // has to be measured before a position is set.
    updateScroll();
}

void Container::updateScroll(bool showBar) {
    horizontal_.max = content_->width() - displayAreaWidth();
    // Content 900 high in a display area of 400 gives a maximum of 500, where the viewport shows
    // 500 to 900.
    vertical_.max = content_->height() - displayAreaHeight();
    setViewport(QRectF(horizontal_.offset, vertical_.offset, std::max(0.0, displayAreaWidth()),
                       std::max(0.0, displayAreaHeight())));
    scroll_->setSize(width(), height());
    if (showBar) scroll_->draw(*this);
    scroll_->setVisible(showBar);
}

Label* Container::scrollRefreshUI() const {
    return rarely().scrollRefreshUI.get();
}

void Container::listenForDrags() {
    // Every container shares the same handlers, as each runs on the container that it is run for.
    const auto step = [](void (Container::*member)(PointerEvent&)) -> Handler {
        return [member](UIComponent& self, PointerEvent& event) {
            (static_cast<Container&>(self).*member)(event);
        };
    };
    static const Handler press = step(&Container::MOUSE_DOWN);
    static const Handler move = step(&Container::MOUSE_MOVE);
    static const Handler release = step(&Container::MOUSE_UP);
    addOrRemoveEvent(EventType::MouseDown, press, Slot::Begin);
    addOrRemoveEvent(EventType::MouseMove, move, Slot::Begin);
    addOrRemoveEvent(EventType::MouseUp, release, Slot::Begin);
    // A finger lifted outside the container ends the drag in the same way.
    addOrRemoveEvent(EventType::ReleaseOutside, release, Slot::Begin);
}

void Container::MOUSE_DOWN(PointerEvent& event) {
    const bool wasMoving = motion_.isRunning();
    clearEnterFrame();
    mouseDowned_ = canScroll() && (horizontal_.enabled || vertical_.enabled);
    // Even a press that may not drag has stopped the motion, perhaps out of range. It goes on to
    // the release hook below, which sets the content moving again so that it can come to rest.
    if (!mouseDowned_ && !wasMoving) return;

    Rarely& press = editRarely();
    press.startTime = getTime();
    const QPoint pointer = pointerPosition(event);
    press.startX = press.endX = pointer.x();
    press.startY = press.endY = pointer.y();
    // The release may never get here: an inner container stops it, or the pause after a drag drops it.
    platform::Stage::current().finger().afterRelease(guard(this, [this] {
        if (!motion_.isRunning()) startMotion({});
    }));
}

void Container::MOUSE_MOVE(PointerEvent& event) {
    if (!mouseDowned_) return;
    const QPoint pointer = pointerPosition(event);
    // The content follows the finger from the first move; the tolerance only decides when the
    // children lose their input, so that a drag does not also tap one of them. The flag remembers
    // that this container took the input away.
    if (mouseChildren() && isDragTo(pointer)) {
        holdsChildrenInput_ = true;
        setMouseChildren(false);
    }
    Rarely& drag = editRarely();
    // Each step counts from the last point, not from the press: a finger going from 100 to 88 to
    // 80 drags by -12, then by -8.
    horizontal_.drag(pointer.x() - drag.endX);
    vertical_.drag(pointer.y() - drag.endY);
    if (vertical_.enabled && scrollRefreshUI()) updatePullLabel();
    drag.endX = pointer.x();
    drag.endY = pointer.y();
    updateScroll(true);
}

void Container::MOUSE_UP(PointerEvent& event) {
    if (!mouseDowned_) return;
    event.stopPropagation();
    const double frames = (getTime() - rarely().startTime) / platform::kFrameMs;
    // The speed is the average over the whole press: -60 units in 10 frames make -6 a frame. A
    // release with no time elapsed gets no speed, which avoids a division by zero.
    startMotion(frames > 0 ? QPointF(pointerPosition(event) - startPoint()) / frames : QPointF());
}

void Container::ENTER_FRAME() {
    if (followMouse_ != kGlide) {
        // Called ahead of the condition, so that its short circuit cannot keep one axis from
        // taking its step. The glide below does the same.
        const bool backAcross = horizontal_.springBack();
        if (vertical_.springBack() && backAcross) return comeToRest();
    } else if (const bool glidesAcross = horizontal_.keepsGliding();
               vertical_.keepsGliding() || glidesAcross) {
        horizontal_.glide(friction());
        vertical_.glide(friction());
        calculateScroll(scaled(kLargestOvershoot));
    } else if (horizontal_.inRange() && vertical_.inRange()) {
        return comeToRest();
    } else {
        // Springing back waits until neither axis glides any more.
        horizontal_.startSpringBack();
        vertical_.startSpringBack();
        followMouse_ = kSpringBack;
    }
    updateScroll(true);
}

void Container::calculateScroll(double allowance) {
    for (ScrollAxis* axis : {&horizontal_, &vertical_}) {
        // At a release the allowance is 0 and the speed just set is kept; during a glide, an axis
        // that hits the limit stops there.
        if (axis->calculateScroll(allowance) && allowance > 0) axis->speed = 0;
    }
}

void Container::SCROLL_COMPLETE() {
    executeEvent(scrollComplete());
    Label* label = scrollRefreshUI();
    if (!label || !label->visible()) return;
    // The label itself holds the state of the pull: hidden means none, and its text tells a full
    // pull from a partial one, which only hides the label again.
    label->setVisible(false);
    const QString text = label->getText();
    if (text == pullDownComplete || text == pullUpComplete)
        executeEvent(scrollRefresh(), text == pullDownComplete);
}

QPoint Container::pointerPosition(const PointerEvent& event) const {
    // Measured in the container and not in the content, which moves under the finger while it
    // scrolls.
    const QPointF point = globalToLocal(event.stagePosition());
    return {platform::toInt32(point.x()), platform::toInt32(point.y())};
}

bool Container::isDragTo(QPoint pointer) const {
    const QPoint moved = pointer - startPoint();
    // Only an enabled axis counts, so a sideways swipe over a purely vertical list stays a tap.
    // Exactly 10 units is still a tap, 11 is a drag; on iOS any move is a drag.
    return Entry::isIOS() || (horizontal_.enabled && std::abs(moved.x()) > kTapTolerance) ||
           (vertical_.enabled && std::abs(moved.y()) > kTapTolerance);
}

void Container::startMotion(QPointF speed) {
    mouseDowned_ = false;
    horizontal_.release(speed.x());
    vertical_.release(speed.y());
    followMouse_ = kGlide;
    calculateScroll(0);
    motion_.startFrames([this] { ENTER_FRAME(); });
}

void Container::comeToRest() {
    // Gives the input back once, and only if a drag took it; the children of a disabled container
    // stay without it.
    if (std::exchange(holdsChildrenInput_, false)) setMouseChildren(enabled());
    // Motion and bar are finished before the handlers run, so that a handler can set a new
    // position, as a snapping wheel does.
    clearEnterFrame();
    updateScroll();
    SCROLL_COMPLETE();
}

void Container::addPullLabel() {
    auto& label = create<Label>();
    label.setArgs({prop::visible = false, prop::y = scaled(kPullLabelMargin),
                   prop::fontColor = kPullLabelColor, prop::fontSize = Theme::fontSize_small,
                   prop::horizontalAlign = HAlign::Center, prop::bubble = false});
    label.refresh();
    label.setValue(QString("    %1    ").arg(pullDown));
    label.sizeChange(label.textWidth() + scaled(kPullLabelMargin), label.height());
    editRarely().scrollRefreshUI = label;
    // Lies beneath the content and comes into view as the content is pulled away; the layout that
    // follows in `refresh` centres it.
    addChildAtToSuper(label, 0);
}

void Container::updatePullLabel() {
    Label& label = *rarely().scrollRefreshUI;
    const bool pulledDown = vertical_.offset < 0;
    const double distance = pulledDown ? -vertical_.offset : vertical_.offset - vertical_.max;
    const double margin = scaled(kPullLabelMargin);
    if (distance <= margin) return;

    // With a scale of 1 and a label 30 high, a pull up to 20 changes nothing, one up to 70 shows
    // the pull text, and a longer one the release text. Easing back from 80 to 50 restores the
    // pull text.
    if (distance > scaled(kFullPullMargin) + label.height()) {
        label.setValue(pulledDown ? pullDownComplete : pullUpComplete);
    } else {
        label.setY(pulledDown ? margin : height() - bottom() - margin - label.height());
        label.setValue(pulledDown ? pullDown : pullUp);
    }
    label.setVisible(true);
}

}  // namespace kelo

#include "framework/component/images_viewer.h"

#include <algorithm>
#include <cmath>

#include "framework/component/container.h"
#include "framework/component/image.h"
#include "framework/component/label.h"
#include "framework/reflect/describe.h"
#include "framework/system/entry.h"
#include "framework/tools/qiniu.h"
#include "platform/device/host.h"
#include "platform/display/stage.h"

namespace kelo {
namespace {

constexpr double kAdvanceMs = 5000;
constexpr int kSettleFrames = 5;
constexpr double kLargestTapMove = 10;
/// Past the first or the last picture, the slots follow the finger by this fraction.
constexpr double kResistance = 1.0 / 3;
/// In millimetres a millisecond.
constexpr double kFlickSpeed = 0.05;
constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;

// The dots, in design units.
constexpr double kDotRadius = 7;
constexpr double kDotLine = 2;
constexpr double kDotPitch = 30;
constexpr double kDotsAboveBottom = 22;

/// Loads the full picture over a thumbnail that has just arrived.
void imageComplete(Image& slot, const Value& loadEvent) {
    const QString source = slot.getValue().toString();
    if (!loadEvent.isNull() && source.startsWith(Qiniu::kKeyPrefix) && source.contains('?')) {
        slot.setValue(Qiniu::createOriginalUrl(source));
    }
}

}  // namespace

const ClassInfo& ImagesViewer::staticClass() {
    using C = ImagesViewer;
    static const ClassInfo info =
        Describe<C, UIComponent>("kelo.framework.component.ImagesViewer")
            .property("images", &C::images, &C::setImages)
            .property("imageField", &C::imageField, &C::setImageField)
            .property("selectedIndex", &C::selectedIndex, &C::setSelectedIndex)
            .property("needCircle", &C::needCircle, &C::setNeedCircle)
            .property("imageGap", &C::imageGap, &C::setImageGap)
            .property("imageClick", &C::imageClick, &C::setImageClick)
            .property("outOfImageClick", &C::outOfImageClick, &C::setOutOfImageClick)
            .method("displayCurrent", &C::displayCurrent)
            .method("drawCircles", &C::drawCircles);
    return info;
}

ImagesViewer::ImagesViewer(bool needTimer) {
    if (needTimer) timer_.start(kAdvanceMs, [this] { TIMER(); });
    const Handler release = [this](UIComponent&, PointerEvent& event) {
        MOUSE_UP(event.stagePosition().x());
    };
    addOrRemoveEvent(
        EventType::MouseDown, [this](UIComponent&, PointerEvent& event) { MOUSE_DOWN(event); }, Slot::Begin);
    addOrRemoveEvent(
        EventType::MouseMove, [this](UIComponent&, PointerEvent& event) { MOUSE_MOVE(event); }, Slot::Begin);
    addOrRemoveEvent(EventType::MouseUp, release, Slot::Begin);
    addOrRemoveEvent(EventType::ReleaseOutside, release, Slot::Begin);
}

Image* ImagesViewer::img() const {
    return current_.get();
}

void ImagesViewer::refresh() {
    if (frames_.isRunning()) stopSettling();
    previous_ = current_ = next_ = nullptr;
    circles_ = nullptr;
    numLabel_ = nullptr;
    clearChildren();
    UIComponent::refresh();
    if (images_.size() == 0) return;

    selectedIndex_ = std::clamp(selectedIndex_, 0, images_.size() - 1);
    previous_ = createImg(selectedIndex_ - 1);
    next_ = createImg(selectedIndex_ + 1);
    current_ = createImg(selectedIndex_);
    placeSlots(0);
    displayCurrent();
}

void ImagesViewer::destory() {
    UIComponent::destory();
    timer_.stop();
    frames_.stop();
    endSwipe();
}

// ---- The slots

Image& ImagesViewer::createImg(int index) {
    auto& slot = create<Image>();
    slot.setSize(width(), height());
    slot.setBackground(true);
    slot.setBackgroundColor(kBlack);
    slot.setShowOriginal(true);
    slot.setClick([this](Image& tapped, PointerEvent& event) { myImageClick(tapped, event); });
    slot.setComplete([](Image& loaded, const Value& event) { imageComplete(loaded, event); });
    setImgValue(slot, index);
    return attach(slot);
}

void ImagesViewer::setImgValue(Image& slot, int index) const {
    const Value item = images_[index];
    if (item.isNull()) return slot.setValue(nullptr);
    slot.setData(item);
    slot.setValue(item.isRecord() ? item[imageField_] : item);
}

void ImagesViewer::myImageClick(Image& slot, const PointerEvent& event) {
    const bool besidePicture = &event.target() == &slot && slot.content();
    executeEvent(besidePicture ? outOfImageClick_ : imageClick_, slot);
}

void ImagesViewer::goToNext() {
    ++selectedIndex_;
    std::swap(previous_, current_);
    std::swap(current_, next_);
    setImgValue(*next_, selectedIndex_ + 1);
}

void ImagesViewer::goToPrevious() {
    --selectedIndex_;
    std::swap(next_, current_);
    std::swap(current_, previous_);
    setImgValue(*previous_, selectedIndex_ - 1);
}

void ImagesViewer::placeSlots(double currentX) {
    current_->setX(currentX);
    previous_->setX(currentX - previous_->width() - imageGap_);
    next_->setX(current_->rightEdge() + imageGap_);
}

// ---- The indicator

void ImagesViewer::displayCurrent() {
    if (needCircle_) {
        drawCircles();
    } else if (images_.size() > 1) {
        showCounter();
    }
}

void ImagesViewer::showCounter() {
    if (!numLabel_) numLabel_ = build<Label>({prop::editable = false, prop::fontColor = kWhite});
    numLabel_->setValue(QString("%1/%2").arg(selectedIndex_ + 1).arg(images_.size()));
    numLabel_->sizeChange(numLabel_->textWidth(), numLabel_->height());
    numLabel_->moveTo((width() - numLabel_->width()) / 2, height() - numLabel_->height());
}

void ImagesViewer::drawCircles() {
    if (!circles_) {
        circles_ = add<UIComponent>();
        circles_->setSize(width(), height());
    }
    platform::Graphics& surface =
        circles_->graphics().clear().setStroke({scaled(kDotLine), Theme::systemColor});
    const double pitch = scaled(kDotPitch);
    const double firstX = (width() - images_.size() * pitch + pitch / 2) / 2;
    for (int index = 0; index < images_.size(); ++index) {
        index == selectedIndex_ ? surface.setFill({Theme::systemColor}) : surface.clearFill();
        surface.drawCircle({firstX + index * pitch, height() - scaled(kDotsAboveBottom)}, scaled(kDotRadius));
    }
}

// ---- Swiping and settling

void ImagesViewer::MOUSE_DOWN(const PointerEvent& event) {
    if (!Container::canScroll() || speedX_ != 0 || images_.size() == 0) return;
    startTime_ = platform::nowMs();
    startX_ = event.stagePosition().x();
    swiping_ = true;
    Container::setCanScroll(false);
    // A release that is stopped on its way here must not leave all scrolling locked.
    platform::Finger& finger = platform::Stage::current().finger();
    finger.afterRelease(guard(this, [this, &finger] { MOUSE_UP(finger.position().x()); }));
}

void ImagesViewer::MOUSE_MOVE(const PointerEvent& event) {
    if (!swiping_ || !current_) return;
    const double distance = event.stagePosition().x() - startX_;
    // Without their input, the slots cannot take the end of a swipe for a tap.
    if (Entry::isIOS() || std::abs(distance) > kLargestTapMove) setMouseChildren(false);
    const bool pastTheEnd = distance > 0 ? selectedIndex_ == 0 : isOnLast();
    placeSlots(pastTheEnd ? distance * kResistance : distance);
}

void ImagesViewer::MOUSE_UP(double pointerX) {
    if (!swiping_) return;
    endSwipe();
    if (!current_) return stopSettling();
    const double elapsed = platform::nowMs() - startTime_;
    const double speed = elapsed > 0 ? (pointerX - startX_) / elapsed : 0;
    const double flick = kFlickSpeed * Theme::dpi;
    if (speed < -flick || current_->x() < -width() / 2) {
        if (!isOnLast()) goToNext();
    } else if ((speed > flick || current_->x() > width() / 2) && selectedIndex_ > 0) {
        goToPrevious();
    }
    startSettling();
}

void ImagesViewer::endSwipe() {
    if (std::exchange(swiping_, false)) Container::setCanScroll(true);
}

void ImagesViewer::TIMER() {
    if (!Container::canScroll()) return;
    if (!current_) {
        selectedIndex_ = isOnLast() ? 0 : selectedIndex_ + 1;
        return;
    }
    if (isOnLast()) {
        selectedIndex_ = 0;
        setImgValue(*previous_, -1);
        setImgValue(*current_, 0);
        setImgValue(*next_, 1);
    } else {
        goToNext();
    }
    current_->setX(current_->width());
    startSettling();
}

void ImagesViewer::startSettling() {
    placeSlots(current_->x());
    speedX_ = current_->x() / kSettleFrames;
    // Counted, as the sum of the steps may miss the offset by a rounding error.
    framesLeft_ = speedX_ == 0 ? 1 : kSettleFrames;
    frames_.startFrames([this] { ENTER_FRAME(); });
}

void ImagesViewer::ENTER_FRAME() {
    if (--framesLeft_ > 0) return placeSlots(current_->x() - speedX_);
    stopSettling();
    placeSlots(0);
    displayCurrent();
}

void ImagesViewer::stopSettling() {
    frames_.stop();
    speedX_ = 0;
    setMouseChildren(enabled());
}

}  // namespace kelo

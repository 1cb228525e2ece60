#pragma once

#include "framework/component/ui_component.h"
#include "platform/device/timer.h"

namespace kelo {

class Image;
class Label;

/// Shows a list of pictures one at a time, to swipe through, with dots or a counter.
///
/// Three slots hold the previous, the current and the next picture, and change roles as the position moves.
/// A swipe takes the global scroll lock, so that the list around the carousel stays still. Settings, the size
/// included, take effect at `refresh`.
class ImagesViewer : public UIComponent {
    KELO_CLASS

public:
    /// With `needTimer` it advances by itself every 5 seconds.
    explicit ImagesViewer(bool needTimer = false);

    void refresh() override;
    void destory() override;
    /// Shows the indicator for `selectedIndex`.
    void displayCurrent();
    void drawCircles();

    /// A list of sources of an `Image`, or of records that hold one under `imageField`.
    const Value& images() const { return images_; }
    void setImages(const Value& images) { images_ = images; }
    const QString& imageField() const { return imageField_; }
    void setImageField(const QString& field) { imageField_ = field; }
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index) { selectedIndex_ = index; }
    /// Dots, or else a counter.
    bool needCircle() const { return needCircle_; }
    void setNeedCircle(bool on) { needCircle_ = on; }
    double imageGap() const { return imageGap_; }
    void setImageGap(double gap) { imageGap_ = gap; }
    /// Run with (carousel, slot) for a tap on a picture, or on a slot without one. The slot's `data` is the
    /// item.
    const Handler& imageClick() const { return imageClick_; }
    void setImageClick(const Handler& handler) { imageClick_ = handler; }
    /// The same for a tap beside the picture.
    const Handler& outOfImageClick() const { return outOfImageClick_; }
    void setOutOfImageClick(const Handler& handler) { outOfImageClick_ = handler; }

    /// The current slot; null without items.
    Image* img() const;

protected:
    void MOUSE_DOWN(const PointerEvent& event);
    void MOUSE_MOVE(const PointerEvent& event);
    void MOUSE_UP(double pointerX);
    void ENTER_FRAME();
    void TIMER();

private:
    Image& createImg(int index);
    void setImgValue(Image& slot, int index) const;
    void myImageClick(Image& slot, const PointerEvent& event);
    void showCounter();
    bool isOnLast() const { return selectedIndex_ >= images_.size() - 1; }
    void goToNext();
    void goToPrevious();
    void placeSlots(double currentX);
    void startSettling();
    void stopSettling();
    void endSwipe();

    Value images_ = nullptr;
    QString imageField_ = "ico";
    int selectedIndex_ = 0;
    bool needCircle_ = true;
    double imageGap_ = 0;
    Handler imageClick_, outOfImageClick_;

    Ref<Image> previous_, current_, next_;
    Ref<UIComponent> circles_;
    Ref<Label> numLabel_;

    /// Whether this carousel holds the scroll lock.
    bool swiping_ = false;
    double startX_ = 0;
    double startTime_ = 0;
    /// The settle's step in a frame; 0 at rest.
    double speedX_ = 0;
    int framesLeft_ = 0;
    platform::Timer timer_, frames_;
};

}  // namespace kelo

/*
 * Shows a picture with a three-line hint below it. The parts are built once, on the first refresh,
 * and each later refresh or size change only places them again.
 */
#include "app/failure.h"

#include "app/palette.h"
#include "app/tool.h"

namespace yumo {
namespace {

constexpr double kPictureWidth = 126;
constexpr double kPictureHeight = 100;
constexpr double kTextGap = 20;
constexpr double kLeading = 30;

}  // namespace

void Failure::refresh() {
    UIComponent::refresh();
    if (!picture_) {
        picture_ = Tool::createImageRatio("images/failure.png", kPictureWidth, kPictureHeight, 0, 0, this);
        text_ =
            build<Label>({prop::width = width(), prop::multiline = true, prop::leading = scaled(kLeading),
                          prop::horizontalAlign = HAlign::Center, prop::fontColor = palette::secondaryText});
        text_->setValue("暂无网络连接\n检测网络连接后\n刷新一下~");
        text_->fitHeight();
    }
    layout();
}

bool Failure::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    layout();
    return true;
}

void Failure::layout() {
    // A size change can arrive before the first refresh, when there is nothing to place yet.
    if (!picture_) return;
    // Centred, then raised by its own height to leave room for the text: in a height of 500, a
    // picture 100 high lands at 200 - 100 = 100.
    picture_->moveTo((width() - picture_->width()) / 2,
                     (height() - picture_->height()) / 2 - picture_->height());
    text_->sizeChange(width(), text_->height());
    text_->setY(picture_->bottomEdge() + scaled(kTextGap));
}

}  // namespace yumo

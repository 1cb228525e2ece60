#include "app/event/event_join_item.h"

#include "app/palette.h"
#include "app/tool.h"
#include "framework/reflect/reflect.h"
#include "framework/system/alert.h"

namespace yumo::event {
namespace {

constexpr double kInset = 20;
constexpr double kIconSide = 40;
constexpr double kIconGap = 10;

}  // namespace

EventJoinItem::EventJoinItem() {
    setArgs({prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
}

bool EventJoinItem::validate(bool showTip) {
    if (!input_) return true;
    if (!input_->validate(showTip)) return false;
    const QString text = input_->getValidateValue().toString();
    if (!check_ || text.isEmpty() || check_(text)) return true;
    if (showTip) Alert::show(input_->validateTip());
    return false;
}

Value EventJoinItem::getValidateValue() const {
    return input_ ? input_->getValidateValue() : Value(nullptr);
}

Value EventJoinItem::getValue() const {
    return input_ ? input_->getValue() : Value(nullptr);
}

void EventJoinItem::setValue(const Value& value) {
    if (input_) input_->setValue(value);
}

void EventJoinItem::refresh() {
    UIComponent::refresh();
    if (!caption_) {
        caption_ = build<UIComponent>({prop::background = false, prop::height = height()});
        const double side = scaled(kIconSide);
        const Image& picture =
            Tool::createImage2(icon_, side, side, 0, (height() - side) / 2, {}, caption_.get());
        Label& text = Tool::createLabel(
            label_ + (needColon_ ? "：" : ""), 0, height(), picture.rightEdge() + scaled(kIconGap), 0,
            {prop::fontSize = fontSize_, prop::fontColor = fontColor_, prop::fontFamily = fontFamily_,
             prop::leftMargin = 0, prop::rightMargin = 0},
            caption_.get());
        text.fitWidth();
        caption_->setWidth(iconWidth_ > 0 ? iconWidth_ : text.rightEdge());
    }
    if (!input_ && component_) {
        input_ = Reflect::reflect<UIComponent>(component_);
        if (input_) {
            input_->setValueField(label_);
            addChild(*input_);
            input_->refresh();
        }
    }
    layout();
}

void EventJoinItem::layout() {
    const double inset = scaled(kInset);
    caption_->moveTo(inset, 0);
    caption_->sizeChange(caption_->width(), height());
    if (!input_) return;
    const double x = caption_->rightEdge() + scaled(kIconGap);
    input_->moveTo(x, 0);
    input_->sizeChange(width() - x - inset, height() - (bottomLine_ ? 1 : 0));
}

void EventJoinItem::_drawSkin(const SkinColors& colors) {
    UIComponent::_drawSkin(colors);
    if (!bottomLine_) return;
    // Along the bottom unit, which the input leaves free.
    const double y = height() - 0.5;
    graphics().setStroke({1, palette::outline, 1}).drawLine({0, y}, {width(), y});
}

}  // namespace yumo::event

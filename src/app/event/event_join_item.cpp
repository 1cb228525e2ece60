#include "app/event/event_join_item.h"

#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/text_area.h"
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
        const double side = scaled(kIconSide);
        caption_ = build<UIComponent>({prop::background = false});
        Image& picture = Tool::createImage2(icon_, side, side, 0, 0, {}, caption_.get());
        Label& text = Tool::createLabel(
            label_ + (needColon_ ? "：" : ""), 0, height(), picture.rightEdge() + scaled(kIconGap), 0,
            {prop::fontSize = fontSize_, prop::fontColor = fontColor_, prop::fontFamily = fontFamily_,
             prop::leftMargin = 0, prop::rightMargin = 0},
            caption_.get());
        text.fitWidth();
        text.fitHeight();
        const double captionHeight = std::max(side, text.height());
        picture.setY((captionHeight - side) / 2);
        text.setY((captionHeight - text.height()) / 2);
        caption_->setSize(iconWidth_ > 0 ? iconWidth_ : text.rightEdge(), captionHeight);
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
    caption_->moveTo(inset, (height() - caption_->height()) / 2);
    if (!input_) return;
    const double x = caption_->rightEdge() + scaled(kIconGap);
    // A box of several lines keeps off the row's top as the line of a one-line input does.
    const double top = dynamic_cast<const TextArea*>(input_.get()) ? inset : 0;
    input_->moveTo(x, top);
    input_->sizeChange(width() - x - inset, height() - top - (bottomLine_ ? 1 : 0));
    if (const std::optional<double> middle = firstLineMiddle())
        caption_->setY(*middle - caption_->height() / 2);
}

/// Where the middle of the input's first line lies in the row: a caption beside an input of several lines
/// stands level with the line that typing begins on.
std::optional<double> EventJoinItem::firstLineMiddle() const {
    const platform::TextField* field = nullptr;
    if (const auto* line = dynamic_cast<const Text*>(input_.get())) field = &line->textField();
    if (const auto* area = dynamic_cast<const TextArea*>(input_.get())) field = &area->textField();
    if (!field || field->numLines() == 0) return std::nullopt;
    const double lineHeight = field->textHeight() / field->numLines();
    const double top = globalToLocal(field->localToGlobal({})).y();
    return top + std::min(platform::TextField::kGutter, (field->height() - lineHeight) / 2) + lineHeight / 2;
}

void EventJoinItem::_drawSkin(const SkinColors& colors) {
    UIComponent::_drawSkin(colors);
    if (!bottomLine_) return;
    // Along the bottom unit, which the input leaves free.
    const double y = height() - 0.5;
    graphics().setStroke({1, palette::outline, 1}).drawLine({0, y}, {width(), y});
}

}  // namespace yumo::event

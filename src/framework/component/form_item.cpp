/*
 * Builds a form row lazily and arranges it from the outside in. The setters store values, and
 * refresh turns the stored sources and label into live parts before it calls layout. That takes
 * the caption's width off the left of a shrinking rectangle and the right control's off its right,
 * then hands what remains to placeComponent. Once the main component exists, the row's value and
 * validation pass straight through to it.
 */
#include "framework/component/form_item.h"

#include "framework/reflect/describe.h"
#include "framework/reflect/reflect.h"

namespace kelo {
namespace {

constexpr double kWidth = 720;
constexpr double kLabelWidth = 200;

}  // namespace

const ClassInfo& FormItem::staticClass() {
    using C = FormItem;
    static const ClassInfo info =
        withFont(Describe<C, UIComponent>("kelo.framework.component.FormItem"))
            .property(prop::label, &C::label, &C::setLabel, &C::label_)
            .property(prop::needColon, &C::needColon, &C::setNeedColon)
            .property(prop::labelWidth, &C::labelWidth, &C::setLabelWidth)
            .property(prop::horizontalAlign, &C::horizontalAlign, &C::setHorizontalAlign)
            .property(prop::verticalAlign, &C::verticalAlign, &C::setVerticalAlign)
            .property(prop::leftMargin, &C::leftMargin, &C::setLeftMargin)
            .property(prop::rightMargin, &C::rightMargin, &C::setRightMargin)
            .property(prop::component, &C::component, &C::setComponent)
            .property(prop::rightComponent, &C::rightComponent, &C::setRightComponent)
            .property(prop::componentNeedRefresh, &C::componentNeedRefresh, &C::setComponentNeedRefresh)
            .property(prop::left, &C::left, &C::setLeft)
            .property(prop::right, &C::right, &C::setRight)
            .property(prop::top, &C::top, &C::setTop)
            .property(prop::bottom, &C::bottom, &C::setBottom)
            .property(prop::bottomLine, &C::bottomLine, &C::setBottomLine)
            .method("layout", &C::layout);
    return info;
}

FormItem::FormItem() : labelWidth_(scaled(kLabelWidth)) {
    setFontSize(Theme::fontSize_big);
    setBorderColor(Theme::borderColor);
    setSize(scaled(kWidth), scaled(Theme::formItemHeight));
}

// Each part is made while its pointer is null, so a repeated refresh lays the row out again
// without rebuilding it, and a source that yielded nothing is tried again.
void FormItem::refresh() {
    UIComponent::refresh();
    if (!componentUI_ && component_) {
        componentUI_ = Reflect::reflect<UIComponent>(component_);
        if (componentUI_) componentUI_->setValueField(label_.value_or(QString()));
    }
    if (!rightComponentUI_ && rightComponent_) {
        rightComponentUI_ = Reflect::reflect<UIComponent>(rightComponent_);
        // Attached before layout runs, because layout reads the control's width to place it and to
        // shorten the room.
        if (rightComponentUI_) attach(*rightComponentUI_);
    }
    if (!labelUI_ && label_) addCaption();
    layout();
}

// Copies the caption settings into the label once. Of these, layout reads only labelWidth_ again
// later.
void FormItem::addCaption() {
    labelUI_ = add<Label>();
    applyFontTo(*labelUI_);
    labelUI_->setLeftMargin(leftMargin_);
    labelUI_->setRightMargin(rightMargin_);
    labelUI_->setHorizontalAlign(horizontalAlign_);
    labelUI_->setVerticalAlign(verticalAlign_);
    labelUI_->setSize(labelWidth_, height());
    labelUI_->refresh();
    labelUI_->setValueWithOutChange(label_.value_or(QString()) + (needColon_ ? "：" : ""));
}

bool FormItem::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    layout();
    return true;
}

void FormItem::layout() {
    if (isDestroyed()) return;
    const QRectF box = insetBox();
    // Keeps the content off the bottom line, with one unit to spare: in a row 80 high with a
    // border of 2 and no insets, the line is drawn at 78 and the room ends at 77.
    QRectF room = box.adjusted(0, 0, 0, -borderSize() - 1);
    if (labelUI_) {
        labelUI_->sizeChange(labelWidth_ == 0 ? labelUI_->textWidth() : labelWidth_, room.height());
        labelUI_->moveTo(room.x(), room.y());
        room.setLeft(labelUI_->rightEdge());
    }
    if (UIComponent* control = rightComponentUI_.get()) {
        // Centred in the whole box, not in the room, so the strip kept for the line does not shift
        // it.
        control->moveTo(box.right() - control->width(), box.y() + (box.height() - control->height()) / 2);
        room.setRight(control->x() - scaled(kGapBeforeRightControl));
    }
    if (componentUI_) placeComponent(room);
}

void FormItem::placeComponent(const QRectF& box) {
    componentUI_->sizeChange(box.width(), box.height());
    componentUI_->moveTo(box.x(), box.y());
    // No parent means a first placement. The component is sized before it joins the row and
    // refreshed after, so that refresh sees the row's size; later layouts resize and move it, then
    // stop here.
    if (componentUI_->parent()) return;
    addChild(*componentUI_);
    if (componentNeedRefresh_) componentUI_->refresh();
}

void FormItem::setValue(const Value& value) {
    if (componentUI_) componentUI_->setValue(value);
}

Value FormItem::getValue() const {
    return componentUI_ ? componentUI_->getValue() : nullptr;
}

Value FormItem::getValidateValue() const {
    return componentUI_ ? componentUI_->getValidateValue() : nullptr;
}

bool FormItem::validate(bool showTip) {
    // A row without a component counts as valid.
    return !componentUI_ || componentUI_->validate(showTip);
}

void FormItem::_drawSkin(const SkinColors& colors) {
    graphics().clear();
    const QRectF box = insetBox();
    const bool framed = border() && !bottomLine_;
    if (background() || framed) drawBox(box, colors, framed);
    if (bottomLine_) {
        const double y = box.bottom() - borderSize();
        graphics()
            .setStroke({borderSize(), borderColor(), borderAlpha()})
            .drawLine({box.left(), y}, {box.right() + borderSize(), y});
    }
    if (designMode() > 0) setDesignModeFilters();
}

}  // namespace kelo

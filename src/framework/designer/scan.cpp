#include "framework/designer/scan.h"

#include <algorithm>

#include "framework/component/link_button.h"
#include "framework/component/text.h"
#include "framework/reflect/describe.h"

namespace kelo {

const ClassInfo& Scan::staticClass() {
    using C = Scan;
    static const ClassInfo info =
        Describe<C, UIComponent>("kelo.framework.component.Scan")
            .property(prop::border, &C::border, &C::setBorder, &C::border_)
            .property(prop::borderColor, &C::borderColor, &C::setBorderColor, &C::borderColor_)
            .property("buttonClick", &C::buttonClick, &C::setButtonClick, &C::buttonClick_)
            .property("buttonLabels", &C::buttonLabels, &C::setButtonLabels, &C::buttonLabels_)
            .property("buttonWidth", &C::buttonWidth, &C::setButtonWidth, &C::buttonWidth_)
            .property("buttonGap", &C::buttonGap, &C::setButtonGap, &C::buttonGap_)
            .property(prop::editable, &C::editable, &C::setEditable, &C::editable_)
            .property(prop::fontFamily, &C::fontFamily, &C::setFontFamily, &C::fontFamily_)
            .property(prop::fontColor, &C::fontColor, &C::setFontColor, &C::fontColor_)
            .property(prop::fontAlpha, &C::fontAlpha, &C::setFontAlpha, &C::fontAlpha_)
            .property(prop::fontSize, &C::fontSize, &C::setFontSize, &C::fontSize_)
            .property(prop::bold, &C::bold, &C::setBold, &C::bold_)
            .property(prop::italic, &C::italic, &C::setItalic, &C::italic_)
            .method("layout", &C::layout);
    return info;
}

Scan::Scan() : textBox_(create<Text>()) {
    textBox_->setBorder(true);
    textBox_->setSize(width(), height());
    addChild(*textBox_);
}

void Scan::drawSkin() {
    _drawSkin({{backgroundColor(), 0}, {borderColor(), 0}});
}

void Scan::refresh() {
    UIComponent::refresh();
    styleTextBox();
    textBox_->refresh();
    layout();
}

void Scan::styleTextBox() {
    Text& box = *textBox_;
    box.setBackground(background());
    box.setBackgroundColor(backgroundColor());
    box.setBackgroundAlpha(backgroundAlpha());
    box.setBorderColor(borderColor());
    box.setBorderAlpha(borderAlpha());
    box.setBorder(border());
    box.setBorderSize(borderSize());
    box.setEditable(editable());
    box.setFontFamily(fontFamily());
    box.setFontColor(fontColor());
    box.setFontSize(fontSize());
    box.setFontAlpha(fontAlpha());
    box.setBold(bold());
    box.setItalic(italic());
}

bool Scan::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    layout();
    return true;
}

Value Scan::getValue() const {
    return textBox_->getValue();
}

void Scan::setValue(const Value& value) {
    textBox_->setValue(value);
}

void Scan::layout() {
    textBox_->sizeChange(width(), height());
    const QString labels = buttonLabels();
    // Emptied captions take the buttons of an earlier layout away, which would otherwise cover the box.
    if (labels.isEmpty()) return removeButtons();
    addButtons(labels.split(','),
               [this](LinkButton& button, PointerEvent& event) { itemClick(button, event); });
}

void Scan::addButtons(const QStringList& bLabels, const Handler& clickFun) {
    if (bLabels.isEmpty() || !clickFun) return;
    removeButtons();

    const double step = buttonWidth() + buttonGap();
    textBox_->sizeChange(std::max(0.0, textBox_->width() - step * bLabels.size()), height());
    for (int at = 0; at < bLabels.size(); ++at) {
        auto& button = create<LinkButton>();
        // The caption goes in before the button joins the field, so that setting it reports no change here.
        button.setValue(bLabels[at]);
        button.setSize(buttonWidth(), height());
        // In the field's type, so that a caption fits a button of the catalogue's small editors.
        button.setFontFamily(fontFamily());
        button.setFontSize(fontSize());
        button.setClick(clickFun);
        button.refresh();
        button.moveTo(textBox_->width() + buttonGap() + at * step, 0);
        addChild(button);
    }
    textBox_->refresh();
}

void Scan::removeButtons() {
    for (LinkButton* button : childrenOf<LinkButton>()) {
        removeChild(*button);
        button->destory();
    }
}

void Scan::itemClick(LinkButton& button, PointerEvent& event) {
    if (buttonClick_) executeEvent(buttonClick_, button.getValue(), Value(event));
}

double Scan::buttonWidth() const {
    if (!buttonWidth_) buttonWidth_ = kButtonWidth;
    return *buttonWidth_;
}

double Scan::buttonGap() const {
    if (!buttonGap_) buttonGap_ = kButtonGap;
    return *buttonGap_;
}

}  // namespace kelo

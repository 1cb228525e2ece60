#pragma once

#include <QString>
#include <optional>

#include "framework/component/font_properties.h"
#include "framework/component/label.h"
#include "framework/component/ui_component.h"
#include "framework/reflect/component_source.h"

namespace kelo {

namespace prop {
inline constexpr Key<bool> needColon{"needColon"};
inline constexpr Key<double> labelWidth{"labelWidth"};
inline constexpr Key<ComponentSource> component{"component"};
inline constexpr Key<ComponentSource> rightComponent{"rightComponent"};
inline constexpr Key<bool> componentNeedRefresh{"componentNeedRefresh"};
inline constexpr Key<bool> bottomLine{"bottomLine"};
}  // namespace prop

/// A row of a form or a menu: a caption, a component that fills the middle, a control at the right edge and a
/// line along the bottom. Each of the three is optional, and made once, by the first `refresh` that finds it.
///
/// The row's value is its component's. `required`, `reg` and `validateTip` belong on the component, whose
/// messages name the caption.
class FormItem : public UIComponent, public FontProperties {
    KELO_CLASS

public:
    /// Between the component and a `rightComponent`, in design units.
    static constexpr double kGapBeforeRightControl = 20;

    FormItem();

    void refresh() override;
    bool sizeChange(double width, double height) override;
    void layout();

    // ---- The value, of which there is none before the first `refresh`

    using UIComponent::getValue;
    using UIComponent::setValue;
    void setValue(const Value& value) override;
    Value getValue() const override;
    Value getValidateValue() const override;
    bool validate(bool showTip = true) override;

    // ---- The caption

    const std::optional<QString>& label() const { return label_; }
    void setLabel(const std::optional<QString>& label) { label_ = label; }
    bool needColon() const { return needColon_; }
    void setNeedColon(bool on) { needColon_ = on; }
    /// 0 makes the caption as wide as its text.
    double labelWidth() const { return labelWidth_; }
    void setLabelWidth(double width) { labelWidth_ = width; }
    HAlign horizontalAlign() const { return horizontalAlign_; }
    void setHorizontalAlign(HAlign align) { horizontalAlign_ = align; }
    VAlign verticalAlign() const { return verticalAlign_; }
    void setVerticalAlign(VAlign align) { verticalAlign_ = align; }
    double leftMargin() const { return leftMargin_; }
    void setLeftMargin(double margin) { leftMargin_ = margin; }
    double rightMargin() const { return rightMargin_; }
    void setRightMargin(double margin) { rightMargin_ = margin; }

    // ---- The component and the right control

    const ComponentSource& component() const { return component_; }
    void setComponent(const ComponentSource& source) { component_ = source; }
    const ComponentSource& rightComponent() const { return rightComponent_; }
    void setRightComponent(const ComponentSource& source) { rightComponent_ = source; }
    /// Whether the row refreshes the component, once it has sized it.
    bool componentNeedRefresh() const { return componentNeedRefresh_; }
    void setComponentNeedRefresh(bool on) { componentNeedRefresh_ = on; }
    /// What `refresh` has made of the two; null before that.
    UIComponent* componentUI() const { return componentUI_.get(); }
    UIComponent* rightComponentUI() const { return rightComponentUI_.get(); }

    // ---- The skin. The insets hold for the content, the background and the line alike.

    double left() const { return left_; }
    void setLeft(double inset) { left_ = inset; }
    double right() const { return right_; }
    void setRight(double inset) { right_ = inset; }
    double top() const { return top_; }
    void setTop(double inset) { top_ = inset; }
    double bottom() const { return bottom_; }
    void setBottom(double inset) { bottom_ = inset; }
    /// While on, `border` draws no frame.
    bool bottomLine() const { return bottomLine_; }
    void setBottomLine(bool on) { bottomLine_ = on; }

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    QRectF insetBox() const { return {left_, top_, width() - left_ - right_, height() - top_ - bottom_}; }
    void addCaption();
    void placeComponent(const QRectF& box);

    std::optional<QString> label_;
    double labelWidth_;
    HAlign horizontalAlign_ = HAlign::Right;
    VAlign verticalAlign_ = VAlign::Center;
    double leftMargin_ = 0, rightMargin_ = 0;
    double left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    bool needColon_ = true;
    bool componentNeedRefresh_ = true;
    bool bottomLine_ = true;
    ComponentSource component_, rightComponent_;

    Ref<Label> labelUI_;
    Ref<UIComponent> componentUI_, rightComponentUI_;
};

}  // namespace kelo

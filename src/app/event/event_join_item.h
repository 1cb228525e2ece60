#pragma once

#include <optional>

#include "app/app_types.h"
#include "framework/component/ui_component.h"
#include "framework/reflect/component_source.h"

namespace kelo {
class Label;
}

namespace yumo::event {

/// One row of the sign-up form: a caption with its picture, and the input, which it stands for as one value.
class EventJoinItem : public UIComponent {
public:
    using Check = bool (*)(const QString& text);

    EventJoinItem();

    const QString& label() const { return label_; }
    void setLabel(const QString& label) { label_ = label; }
    const QString& icon() const { return icon_; }
    void setIcon(const QString& icon) { icon_ = icon; }
    void setComponent(const ComponentSource& source) { component_ = source; }
    UIComponent* componentUI() const { return input_.get(); }
    bool needColon() const { return needColon_; }
    void setNeedColon(bool on) { needColon_ = on; }
    bool bottomLine() const { return bottomLine_; }
    void setBottomLine(bool on) { bottomLine_ = on; }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    Color fontColor() const { return fontColor_; }
    void setFontColor(Color color) { fontColor_ = color; }
    const QString& fontFamily() const { return fontFamily_; }
    void setFontFamily(const QString& family) { fontFamily_ = family; }
    /// 0: as wide as the caption needs.
    double iconWidth() const { return iconWidth_; }
    void setIconWidth(double width) { iconWidth_ = width; }
    /// A test that a filled-in value must also pass, or the row shows its input's tip; none passes all.
    void setCheck(Check check) { check_ = check; }

    bool complex() const override { return false; }
    bool validate(bool showTip = true) override;
    Value getValidateValue() const override;
    Value getValue() const override;
    void setValue(const Value& value) override;

    void refresh() override;
    void layout();

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    std::optional<double> firstLineMiddle() const;

    QString label_;
    QString icon_;
    ComponentSource component_;
    bool needColon_ = true;
    bool bottomLine_ = true;
    double iconWidth_ = 0;
    Check check_ = nullptr;
    int fontSize_ = Theme::fontSize_big;
    Color fontColor_ = Theme::fontColor;
    QString fontFamily_ = Theme::fontFamily;
    Ref<UIComponent> caption_;
    Ref<UIComponent> input_;
};

}  // namespace yumo::event

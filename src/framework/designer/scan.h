#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "framework/component/ui_component.h"

namespace kelo {

class LinkButton;
class Text;

/// The designer's editor of a path: a text box, followed on its right by one button per caption of
/// `buttonLabels`. A press hands the caption to `buttonClick`, which is expected to find a path and put it
/// into the field with `setValue`. The field's value is the text of the box.
class Scan : public UIComponent {
    KELO_CLASS

public:
    Scan();

    Color borderColor() const override { return borderColor_.value_or(Theme::textBorderColor); }
    /// The field's own area stays invisible; the text box draws the box.
    void drawSkin() override;
    void refresh() override;
    bool border() const override { return border_.value_or(true); }
    bool sizeChange(double width, double height) override;

    using UIComponent::getValue;
    using UIComponent::setValue;
    Value getValue() const override;
    void setValue(const Value& value) override;

    /// Gives the text box the full size, and places the buttons of `buttonLabels` anew.
    void layout();
    /// Places one button per caption, each pressing through `clickFun`, in place of the earlier ones.
    void addButtons(const QStringList& bLabels, const Handler& clickFun);

    /// Run with (field, caption, event) when a button is pressed.
    const Handler& buttonClick() const { return buttonClick_; }
    void setButtonClick(const Handler& handler) { buttonClick_ = handler; }
    /// Captions joined by ","; the empty text gives no buttons.
    QString buttonLabels() const { return buttonLabels_.value_or("浏览"); }
    void setButtonLabels(const QString& labels) { buttonLabels_ = labels; }
    /// The first read stores the default, so that the property no longer counts as unset.
    double buttonWidth() const;
    void setButtonWidth(double width) { buttonWidth_ = unlessNaN(width); }
    double buttonGap() const;
    void setButtonGap(double gap) { buttonGap_ = unlessNaN(gap); }

    bool editable() const { return editable_.value_or(false); }
    void setEditable(bool on) { editable_ = on; }
    QString fontFamily() const { return fontFamily_.value_or(Theme::fontFamily); }
    void setFontFamily(const QString& family) { fontFamily_ = family; }
    Color fontColor() const { return fontColor_.value_or(Theme::fontColor); }
    void setFontColor(Color color) { fontColor_ = color; }
    double fontAlpha() const { return fontAlpha_.value_or(1); }
    void setFontAlpha(double alpha) { fontAlpha_ = unlessNaN(alpha); }
    int fontSize() const { return fontSize_.value_or(Theme::fontSize); }
    void setFontSize(double size) { fontSize_ = platform::toInt32(size); }
    bool bold() const { return bold_.value_or(false); }
    void setBold(bool on) { bold_ = on; }
    bool italic() const { return italic_.value_or(false); }
    void setItalic(bool on) { italic_ = on; }

    Text& textBox() const { return *textBox_; }

protected:
    /// What a button's press runs.
    void itemClick(LinkButton& button, PointerEvent& event);

private:
    static constexpr double kButtonWidth = 50;
    static constexpr double kButtonGap = 2;

    void styleTextBox();
    void removeButtons();

    Ref<Text> textBox_;
    Handler buttonClick_;
    std::optional<QString> buttonLabels_;
    mutable std::optional<double> buttonWidth_, buttonGap_;
    std::optional<bool> editable_, bold_, italic_;
    std::optional<QString> fontFamily_;
    std::optional<Color> fontColor_;
    std::optional<double> fontAlpha_;
    std::optional<int> fontSize_;
};

}  // namespace kelo

#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "framework/component/ui_component.h"
#include "platform/text/text_field.h"
#include "platform/text/text_format.h"

namespace kelo {

using platform::TextField;
using platform::TextFormat;

/// Shows, and optionally edits, one text, which is its value. The base of labels, inputs and icons.
class Text : public UIComponent {
    KELO_CLASS

public:
    static constexpr Color kPlaceholderColor = 0xCCCCCC;

    Text();

    /// Applies the style to the field and places it. Formats of ranges are lost.
    void refresh() override;
    bool sizeChange(double width, double height) override;
    void destory() override;
    void setDesignMode(int level) override;
    /// An editable text hands the focus to its field.
    void setFocus() override;

    // ---- The value

    using UIComponent::getValue;
    using UIComponent::setValue;
    /// Shows the value's text, null as the empty text, and reports a change unless it is already shown.
    void setValue(const Value& value) override;
    Value getValue() const override { return getText(); }
    /// The markup when `isHtmlText`, else the plain text.
    QString getText() const;
    /// Checks what was typed, takes back what fails `reg`, and answers whether there is a change to report.
    virtual bool validateFunction();

    /// A hint that stands in the field, unmasked and in its own colour, while the field is empty and has no
    /// focus. Meanwhile it is the value, so read `enteredText`. The empty text takes the hint away.
    void setPlaceholder(const QString& hint, Color color = kPlaceholderColor);
    const QString& placeholder() const { return typing().placeholder; }
    /// As `getText`, but the placeholder counts as the empty text.
    QString enteredText() const;

    // ---- The field

    TextField& textField() const { return *textField_; }
    /// The width and the height that the component needs to show its text.
    virtual double textWidth() const;
    double textHeight() const;
    /// Resize the component to its text; a text taller than `limit` is cut there.
    void fitWidth();
    void fitHeight(std::optional<double> limit = {});
    TextFormat createTextFormat() const;
    /// Formats a range, by default the whole text; without a format, it returns to the component's style.
    void setTextFormat(const std::optional<TextFormat>& format, int beginIndex = -1, int endIndex = -1);
    int length() const { return textField().length(); }
    int numLines() const { return textField().numLines(); }
    int getLineIndexOfChar(int charIndex) const { return textField().getLineIndexOfChar(charIndex); }
    int getLineIndexAtPoint(double x, double y) const { return textField().getLineIndexAtPoint(x, y); }
    int caretIndex() const { return textField().caretIndex(); }
    int selectionBeginIndex() const { return textField().selectionBeginIndex(); }
    int selectionEndIndex() const { return textField().selectionEndIndex(); }
    void setSelection(int beginIndex, int endIndex) { textField().setSelection(beginIndex, endIndex); }

    // ---- Properties that take effect at once

    virtual bool editable() const { return editable_.value_or(designMode() >= kEditingDesignMode); }
    void setEditable(bool on);
    /// The characters that typing may enter; see `platform::applyRestrict`.
    std::optional<QString> restrict() const { return typing().restrict; }
    void setRestrict(const std::optional<QString>& list);
    /// The length that typing may reach; 0 for no limit.
    int maxChars() const { return typing().maxChars.value_or(0); }
    void setMaxChars(int count);
    /// While set, a value is shown rounded to this many decimals. What is no number makes it unset.
    std::optional<int> decimalDigits() const { return typing().decimalDigits; }
    void setDecimalDigits(const Value& digits);

    // ---- Properties that take effect at the next `refresh`

    virtual QString fontFamily() const { return fontFamily_.value_or(Theme::fontFamily); }
    void setFontFamily(const QString& family) { fontFamily_ = family; }
    virtual int fontSize() const { return fontSize_.value_or(Theme::fontSize); }
    void setFontSize(double size) { fontSize_ = platform::toInt32(size); }
    virtual Color fontColor() const { return fontColor_.value_or(Theme::fontColor); }
    void setFontColor(Color color) { fontColor_ = color; }
    virtual double fontAlpha() const { return fontAlpha_.value_or(1); }
    void setFontAlpha(double alpha) { fontAlpha_ = unlessNaN(alpha); }
    /// While pressed, with `mouseOverrideEffect` on.
    virtual Color mouseOverFontColor() const { return mouseOverFontColor_.value_or(fontColor()); }
    void setMouseOverFontColor(Color color) { mouseOverFontColor_ = color; }
    virtual double mouseOverFontAlpha() const { return mouseOverFontAlpha_.value_or(fontAlpha()); }
    void setMouseOverFontAlpha(double alpha) { mouseOverFontAlpha_ = unlessNaN(alpha); }
    virtual bool bold() const { return bold_.value_or(false); }
    void setBold(bool on) { bold_ = on; }
    virtual bool italic() const { return italic_.value_or(false); }
    void setItalic(bool on) { italic_ = on; }
    virtual bool underline() const { return underline_.value_or(false); }
    void setUnderline(bool on) { underline_ = on; }
    /// Extra space between lines.
    virtual int leading() const { return leading_.value_or(0); }
    void setLeading(double space) { leading_ = platform::toInt32(space); }
    virtual double leftMargin() const { return leftMargin_.value_or(scaled(kMargin)); }
    void setLeftMargin(double margin) { leftMargin_ = unlessNaN(margin); }
    virtual double rightMargin() const { return rightMargin_.value_or(scaled(kMargin)); }
    void setRightMargin(double margin) { rightMargin_ = unlessNaN(margin); }
    virtual HAlign horizontalAlign() const { return horizontalAlign_.value_or(HAlign::Left); }
    void setHorizontalAlign(HAlign align) { horizontalAlign_ = align; }
    virtual VAlign verticalAlign() const { return verticalAlign_.value_or(VAlign::Center); }
    void setVerticalAlign(VAlign align) { verticalAlign_ = align; }
    virtual bool multiline() const { return multiline_.value_or(false); }
    void setMultiline(bool on) { multiline_ = on; }
    virtual bool wordWrap() const { return wordWrap_.value_or(false); }
    void setWordWrap(bool on) { wordWrap_ = on; }
    /// Whether the value is markup; see `platform::readMarkup` and `platform::escapeMarkup`.
    virtual bool isHtmlText() const { return isHtmlText_.value_or(false); }
    void setIsHtmlText(bool on) { isHtmlText_ = on; }
    virtual bool displayAsPassword() const { return displayAsPassword_.value_or(false); }
    void setDisplayAsPassword(bool on) { displayAsPassword_ = on; }
    virtual bool selectable() const { return selectable_.value_or(false); }
    void setSelectable(bool on) { selectable_ = on; }
    /// Whether typed text is checked and reported at every edit, or only when the field is left.
    virtual bool oftenValidateAbled() const { return oftenValidateAbled_.value_or(true); }
    void setOftenValidateAbled(bool on) { oftenValidateAbled_ = on; }
    Color borderColor() const override { return borderColor_.value_or(Theme::textBorderColor); }

protected:
    /// Places the field inside the border.
    virtual void layout();
    /// Shows a text without reporting a change.
    void setText(const QString& text);
    /// Recolours the text without a `refresh`.
    void showFontColor(Color color, double alpha);

    void beginMouseOver() override;
    void beginMouseOut() override;
    void begin_CLICK(const PointerEvent& event);
    void beginKeyUp(const KeyEvent& event);
    void textChange();
    void FOCUS_IN();
    void FOCUS_OUT();

    /// The last valid text.
    QString tempValue_;

    // What subclasses need to answer defaults of their own.
    std::optional<QString> fontFamily_;
    std::optional<int> fontSize_, leading_;
    std::optional<Color> fontColor_, mouseOverFontColor_;
    std::optional<double> fontAlpha_, mouseOverFontAlpha_, leftMargin_, rightMargin_;
    std::optional<HAlign> horizontalAlign_;
    std::optional<VAlign> verticalAlign_;
    std::optional<bool> bold_, italic_, underline_, multiline_, wordWrap_, isHtmlText_, displayAsPassword_;
    std::optional<bool> selectable_, editable_, oftenValidateAbled_;

private:
    static constexpr double kMargin = 10;
    static constexpr int kEditingDesignMode = 3;

    void writeField(const QString& text);
    void applyEditable();
    bool showsPlaceholder() const;
    void applyPlaceholderLook();

    /// What only inputs set: the rules of typing, the rounding of numbers and the placeholder.
    struct Typing {
        std::optional<QString> restrict;
        std::optional<int> maxChars, decimalDigits;
        QString placeholder;
        Color placeholderColor = kPlaceholderColor;

        /// The component's block, or one with nothing set while it has none.
        static const Typing& of(const Text& text) { return text.typing_.get(); }
        /// The component's block, if it has one.
        static Typing* find(Text& text) { return text.typing_.find(); }
    };
    const Typing& typing() const { return typing_.get(); }
    Typing& editTyping() { return typing_.edit(); }

    Ref<TextField> textField_;
    /// Made when the first of its properties is set.
    SideBlock<Typing> typing_;
};

}  // namespace kelo

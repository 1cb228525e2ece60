#pragma once

#include <QString>
#include <optional>

#include "framework/component/container.h"
#include "framework/component/font_properties.h"
#include "framework/component/text.h"

namespace kelo {

/// A framed input for several lines. The text inside grows as it is typed, and scrolls to keep the caret in
/// view.
class TextArea : public Container, public FontProperties {
    KELO_CLASS

public:
    TextArea();

    void refresh() override;
    bool sizeChange(double width, double height) override;

    // ---- As in `Text`, to which these go at once

    using Container::getValue;
    using Container::setValue;
    void setValue(const Value& value) override { text_->setValue(value); }
    Value getValue() const override { return text_->getValue(); }
    void setFocus() override { text_->setFocus(); }
    void setPlaceholder(const QString& hint, Color color = Text::kPlaceholderColor) {
        text_->setPlaceholder(hint, color);
    }
    QString enteredText() const { return text_->enteredText(); }
    TextField& textField() const { return text_->textField(); }
    int numLines() const { return text_->numLines(); }
    double textWidth() const { return text_->textWidth(); }
    double textHeight() const { return text_->textHeight(); }
    int selectionBeginIndex() const { return text_->selectionBeginIndex(); }
    int selectionEndIndex() const { return text_->selectionEndIndex(); }
    void setSelection(int beginIndex, int endIndex) { text_->setSelection(beginIndex, endIndex); }
    bool editable() const { return text_->editable(); }
    void setEditable(bool on) { text_->setEditable(on); }
    int maxChars() const { return maxChars_.value_or(0); }
    void setMaxChars(int count);
    std::optional<QString> restrict() const { return restrict_; }
    void setRestrict(const std::optional<QString>& list);

    // ---- Handed on, like the font, at the next `refresh`

    bool wordWrap() const { return wordWrap_.value_or(true); }
    void setWordWrap(bool on) { wordWrap_ = on; }
    int leading() const { return leading_.value_or(0); }
    void setLeading(double space) { leading_ = platform::toInt32(space); }
    /// Where a text that is lower than the area stands in it.
    VAlign verticalAlign() const { return verticalAlign_.value_or(VAlign::Top); }
    void setVerticalAlign(VAlign align) { verticalAlign_ = align; }
    bool bold() const { return bold_.value_or(false); }
    void setBold(bool on) { bold_ = on; }
    bool italic() const { return italic_.value_or(false); }
    void setItalic(bool on) { italic_ = on; }
    bool underline() const { return underline_.value_or(false); }
    void setUnderline(bool on) { underline_ = on; }
    bool selectable() const { return selectable_.value_or(true); }
    void setSelectable(bool on) { selectable_ = on; }
    bool isHtmlText() const { return isHtmlText_.value_or(false); }
    void setIsHtmlText(bool on) { isHtmlText_ = on; }

    bool border() const override { return border_.value_or(true); }
    Color borderColor() const override { return borderColor_.value_or(Theme::textBorderColor); }
    double backgroundAlpha() const override { return backgroundAlpha_.value_or(1); }
    bool complex() const override { return complex_.value_or(false); }

private:
    void fitText();
    void setVerticalScrollPositionByCaretIndex();
    /// Scrolls as little as shows the lines from `first` up to before `end`.
    void showLines(int first, int end);
    void CursorMove(const KeyEvent& event);
    void BeginMouseMove(const PointerEvent& event);

    Ref<Text> text_;
    std::optional<QString> restrict_;
    std::optional<int> maxChars_, leading_;
    std::optional<bool> wordWrap_, bold_, italic_, underline_, selectable_, isHtmlText_;
    std::optional<VAlign> verticalAlign_;
};

}  // namespace kelo

#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/device/timer.h"
#include "platform/display/node.h"
#include "platform/display/raster_cache.h"
#include "platform/text/text_editor.h"
#include "platform/text/text_format.h"
#include "platform/value/side_block.h"

namespace platform {

class TextLayout;

/// A box that shows a plain or marked-up text, and optionally takes typing. Indexes count UTF-16 units.
///
/// The text is laid out when it is first measured or painted, and setting what is already set costs nothing.
/// It is cut at the sides of the box, but a line is never cut at its top or bottom: it shows whole or not at
/// all, and the first line is centred on a box that is too low for it.
class TextField : public Node {
public:
    /// The space between the box and the text, on every side.
    static constexpr double kGutter = 2;

    TextField();
    ~TextField() override;

    /// @name The box
    /// @{
    double width() const override { return size_.width(); }
    void setWidth(double width) { setSize(width, height()); }
    double height() const override { return size_.height(); }
    void setHeight(double height) { setSize(width(), height); }
    void setSize(double width, double height);
    /// @}

    /// @name The text. Setting it drops the formats of ranges.
    /// @{
    /// Without markup.
    const QString& text() const { return editor_.content().text(); }
    void setText(const QString& text);
    /// The markup as it was set, or else the plain text, escaped.
    QString htmlText() const;
    void setHtmlText(const QString& markup);
    int length() const { return editor_.content().length(); }
    /// What the user reads: masked for a password, and with what the input method is composing.
    QString shownText() const { return shownContent().text(); }
    /// @}

    /// @name Formats. An index of -1 stands for the whole text; a `begin` alone, for one character.
    /// @{
    /// Has every member set, and shows wherever the markup or a range says nothing else.
    const TextFormat& defaultTextFormat() const { return *defaultFormat_; }
    /// Changes the members that `format` sets.
    void setDefaultTextFormat(const TextFormat& format);
    void setTextColor(std::uint32_t color) { setDefaultTextFormat({.color = color}); }
    /// The format of one character, with every member set.
    TextFormat getTextFormat(int index) const;
    /// Changes the members that `format` sets; without a format, the range returns to the default.
    void setTextFormat(const std::optional<TextFormat>& format, int begin = -1, int end = -1);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);
    bool displayAsPassword() const { return masked_; }
    void setDisplayAsPassword(bool masked);
    /// @}

    /// @name Measures, without gutter and margins
    /// @{
    /// Rounded up to a whole unit. Without wrapping, it does not depend on the box.
    double textWidth() const;
    /// 0 for an empty text, unless the field is editable and so needs a line for its caret.
    double textHeight() const;
    int numLines() const;
    /// -1 outside the text.
    int getLineIndexOfChar(int index) const;
    int getLineIndexAtPoint(double x, double y) const;
    /// Where the lines that show lie, in the field's coordinates.
    QRectF shownTextBounds() const;
    /// @}

    /// @name Typing and selecting
    /// @{
    bool editable() const { return editable_; }
    void setEditable(bool editable);
    bool selectable() const { return selectable_; }
    void setSelectable(bool selectable);
    /// Whether a press that gives the field the focus selects the whole text, so that what is typed next
    /// replaces it, rather than placing the caret.
    bool selectsAllOnPress() const { return selectsAllOnPress_; }
    void setSelectsAllOnPress(bool on) { selectsAllOnPress_ = on; }
    /// Asked at every press: while it answers true, a press selects the whole text also on a field that has
    /// the focus already.
    void setSelectsAllWhile(std::function<bool()> rule);
    /// Whether a press, which gives the field the focus or not, selects the whole text rather than placing
    /// the caret.
    bool pressSelectsAll(bool takesFocus) const;
    /// Whether the user can enter line breaks. Those of a text that is set always show.
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline) { multiline_ = multiline; }
    const std::optional<QString>& restrict() const { return editing().restrict; }
    void setRestrict(std::optional<QString> list);
    int maxChars() const { return editing().maxChars; }
    void setMaxChars(int count);

    /// The listener runs after every edit that the user makes, never for a text that is set.
    void setEditListener(std::function<void()> listener);
    /// For a listener that takes an edit back.
    void restoreSelectionBeforeEdit();

    bool hasFocus() const;
    int caretIndex() const { return editor_.caret(); }
    int selectionBeginIndex() const { return editor_.selectionBegin(); }
    int selectionEndIndex() const { return editor_.selectionEnd(); }
    /// The caret goes to `end`, and the text scrolls to show it while the field has the focus.
    void setSelection(int begin, int end);
    void scrollToFirstLine() { scrollTo(editing().scrollX, 0); }
    void scrollToStart() { scrollTo(0, 0); }
    /// @}

    QRectF contentBounds() const override;
    void paint(QPainter& painter) const override;
    void handleEvent(NodeEvent& event) override;
    void defaultAction(NodeEvent& event) override;
    std::optional<TextInputState> textInputState() const override;

protected:
    bool hitsContent(QPointF point) const override { return box().contains(point); }

private:
    QRectF box() const { return {{}, size_}; }
    void setContent(StyledText content);
    StyledText shownContent() const;
    /// What a layout measured, kept also when the layout goes, until the text, its format or the width that
    /// it wraps at change.
    struct Measures {
        double width = 0;
        double height = 0;
        int lines = 1;
    };

    std::optional<double> wrapWidth() const;
    const Measures& measures() const;
    const TextLayout& layout() const;
    /// Its images and measures stay.
    void forgetLayout() const;
    void dropLayout();
    void dropImages();

    // Which part of the text shows.
    int firstShownLine() const;
    int lastShownLine() const;
    QPointF textOrigin() const;
    QRectF linesRect(int first, int last) const;
    QRectF caretRect() const;
    int shownCaretIndex() const;
    void scrollTo(double x, int line);
    void revealCaret();

    // Painting.
    QRectF inkRect(int firstLine, int lastLine) const;
    void paintLines(QPainter& painter) const;
    void paintSelection(QPainter& painter) const;

    // Input.
    void press(const PointerEvent& event);
    int indexAt(QPointF stagePosition) const;
    bool runShortcut(int keyCode);
    bool moveCaret(const KeyStroke& stroke);
    std::optional<int> caretTarget(const KeyStroke& stroke) const;
    bool editByKey(const KeyStroke& stroke);
    void compose(const QString& preedit);
    void edit(const std::function<bool()>& change);
    void restartBlinking();

    /// What only a field that takes typing or a selection, or whose text scrolls, needs: its typing rules,
    /// what the input method composes, the caret's blinking and the scrolling. Most fields only show a text,
    /// and never make one; until then every member answers its default.
    struct Editing {
        std::optional<QString> restrict;
        int maxChars = 0;
        QString preedit;
        std::function<void()> editListener;
        std::function<bool()> selectsAllWhile;
        std::pair<int, int> selectionBeforeEdit;
        int selectingTouch = 0;
        bool caretLit = true;
        Timer blinkTimer;
        double scrollX = 0;
        int scrollLine = 0;
    };
    /// The field's block, or one with nothing set while it has none.
    const Editing& editing() const { return editing_.get(); }
    Editing& editEditing() { return editing_.edit(); }
    TypingRules typingRules() const { return {restrict(), maxChars(), multiline_}; }

    TextEditor editor_;
    std::optional<QString> markup_;
    SharedFormat defaultFormat_;
    QSizeF size_{100, 100};
    bool wordWrap_ = false;
    bool masked_ = false;
    bool editable_ = false;
    bool selectable_ = false;
    bool multiline_ = false;
    bool selectsAllOnPress_ = false;
    bool hasFormattedRanges_ = false;

    mutable std::unique_ptr<TextLayout> layout_;
    /// Its place among the fields that keep a layout, while it keeps one.
    mutable std::list<const TextField*>::iterator layoutPlace_;
    mutable std::optional<Measures> measures_;
    /// What `contentBounds` answered; it goes with the images.
    mutable std::optional<QRectF> bounds_;
    /// One image for every few lines, so that a tall text renders only what comes into sight.
    mutable std::vector<std::unique_ptr<RasterCache>> strips_;
    SideBlock<Editing> editing_;
};

}  // namespace platform

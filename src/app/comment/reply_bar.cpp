/*
 * Builds the typing bar, holds it on the bottom edge of the stage while its height follows the
 * text, and passes focus changes and the tap on the button to the caller's handlers. show() stores
 * the prompt and handlers, refresh() makes the children, and a change of the text runs
 * fitToText(). A weak reference shared by the whole file lets close() find the bar last shown. The
 * prompt is ordinary text in the input, so the two prompt handlers work only when made with the
 * very prompt given to show().
 */
#include "app/comment/reply_bar.h"

#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/text_area.h"
#include "framework/system/pop_up_window.h"
#include "platform/display/stage.h"

namespace yumo::comment {
namespace {

constexpr double kLowest = 60;
constexpr double kTallest = 260;
constexpr double kSide = 10;
/// Above and below the input.
constexpr double kTop = 20;
constexpr double kButtonWidth = 80;
constexpr double kButtonGap = 5;
constexpr double kLeading = 10;
constexpr Color kBarColor = 0xF3F3F3;

// Weak, so it does not keep a closed bar alive; close() does nothing once the bar is gone.
Weak<ReplyBar> open;

}  // namespace

ReplyBar& ReplyBar::show(const QString& prompt, const Handler& focusIn, const Handler& focusOut,
                         const Handler& send) {
    auto& bar = create<ReplyBar>();
    bar.prompt_ = prompt;
    bar.focusIn_ = focusIn;
    bar.focusOut_ = focusOut;
    bar.send_ = send;
    const auto& stage = platform::Stage::current();
    // The order matters: refresh() derives the input's width from the bar's width and sets the
    // bar's height, and only then can the bar be placed against the bottom of the stage.
    bar.setWidth(stage.width());
    bar.refresh();
    bar.setY(stage.height() - bar.height());
    open = &bar;
    // Not to be dragged: the bar belongs on the bottom edge, from which it grows with its text, and a drag
    // strip along its top would take the taps on the upper part of its input and of "发送".
    PopUpWindow::show(bar, false, "normal", {}, false);
    return bar;
}

void ReplyBar::close() {
    if (open.isAlive()) PopUpWindow::close(open.get());
}

Handler ReplyBar::hidePrompt(const QString& prompt) {
    return [prompt](UIComponent& input) {
        // Text that differs from the prompt was typed by the user and must survive a second focus.
        if (input.getValue().toString() != prompt) return;
        static_cast<TextArea&>(input).setFontColor(Theme::fontColor);
        input.refresh();
        input.setValue("");
    };
}

Handler ReplyBar::restorePrompt(const QString& prompt) {
    return [prompt](UIComponent& input) {
        if (!input.getValue().toString().isEmpty()) return;
        static_cast<TextArea&>(input).setFontColor(kPromptColor);
        input.refresh();
        input.setValue(prompt);
    };
}

ReplyBar::ReplyBar() {
    setArgs({prop::background = true, prop::backgroundColor = kBarColor, prop::backgroundAlpha = 1});
}

void ReplyBar::refresh() {
    Container::refresh();
    // The children are made anew, so a refresh drops typed text, starts again with the prompt, and
    // replaces the component that input() answers.
    clearChildren();
    const double side = scaled(kSide);
    const double top = scaled(kTop);
    const double buttonWidth = scaled(kButtonWidth);
    input_ = build<TextArea>(
        {prop::x = side, prop::y = top, prop::width = width() - 2 * side - buttonWidth - scaled(kButtonGap),
         prop::height = scaled(kLowest), prop::valueField = "content", prop::fontColor = kPromptColor,
         prop::cornerRadius = 2 * Theme::cornerRadius, prop::borderSize = scaled(1),
         prop::leading = scaled(kLeading), prop::verticalAlign = VAlign::Center});
    // Until the user types, the bar's "content" is this prompt, so a `send` handler has to tell
    // the two apart.
    input_->setValue(prompt_);
    input_->setFocusIn([this] { input_->executeExternalEvent(focusIn_); });
    input_->setFocusOut([this] { input_->executeExternalEvent(focusOut_); });
    input_->setChange([this] { fitToText(); });
    Label& button = Tool::createLabel(
        "发送", buttonWidth, scaled(kLowest), width() - side - buttonWidth, top,
        {prop::background = true, prop::backgroundColor = palette::accent, prop::backgroundAlpha = 1,
         prop::fontColor = palette::white, prop::horizontalAlign = HAlign::Center,
         prop::cornerRadius = 2 * Theme::cornerRadius, prop::mouseOverrideEffect = true,
         prop::mouseOverColor = palette::darkAccent},
        this);
    button.setClick([this](UIComponent& tapped) { tapped.executeExternalEvent(send_); });
    sizeChange(width(), input_->height() + 2 * top);
}

void ReplyBar::fitToText() {
    // Past its tallest the input keeps its height and scrolls its text.
    const double text = input_->textHeight();
    if (text > scaled(kTallest)) return;
    // Never lower than the button beside it. At a scale of 1, text 30 high keeps the input at 60
    // and the bar at 100; text 110 high gives 110 and 150.
    const double wanted = std::max(text, scaled(kLowest));
    if (wanted == input_->height()) return;
    // Taken before the resize, which moves the bottom edge; setY() then puts it back, so the bar
    // grows upwards.
    const double bottom = bottomEdge();
    input_->sizeChange(input_->width(), wanted);
    sizeChange(width(), wanted + 2 * scaled(kTop));
    setY(bottom - height());
}

}  // namespace yumo::comment

#pragma once

#include <QString>
#include <functional>

#include "app/app_types.h"
#include "framework/component/container.h"

namespace kelo {
class TextArea;
}

namespace yumo::comment {

/// The bar at the bottom of the screen in which a comment or a reply is typed: an input that grows with its
/// text and the button "发送". The button's parent is the bar, whose value "content" is the input's text.
class ReplyBar : public Container {
public:
    /// `send` gets the button. The input starts with the prompt in grey; the two focus handlers get the
    /// input.
    static ReplyBar& show(const QString& prompt, const Handler& focusIn, const Handler& focusOut,
                          const Handler& send);
    /// Closes the bar that is open, if any.
    static void close();
    /// The focus handlers of an input that shows `prompt` while it is empty: the first takes the prompt away
    /// when the input gains the focus, the second puts it back in grey when the input is left empty.
    static Handler hidePrompt(const QString& prompt);
    static Handler restorePrompt(const QString& prompt);

    ReplyBar();

    TextArea& input() const { return *input_; }
    void refresh() override;

    static constexpr Color kPromptColor = 0xCCCCCC;

private:
    void fitToText();

    QString prompt_;
    Handler focusIn_;
    Handler focusOut_;
    Handler send_;
    Ref<TextArea> input_;
};

}  // namespace yumo::comment

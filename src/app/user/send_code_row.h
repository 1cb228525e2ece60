#pragma once

#include <functional>

#include "app/app_types.h"
#include "framework/component/form_item.h"
#include "platform/device/timer.h"

namespace kelo {
class Label;
}

namespace yumo::user {

/// The form row "发送验证码": has an SMS code sent, and then counts a minute down before it sends another.
class SendCodeRow : public FormItem {
public:
    struct Options {
        std::function<QString()> phone;
        /// Whether the number must be one that is not registered yet.
        bool testPhone = false;
        /// Run when the countdown starts and when it ends.
        std::function<void()> countChanged;
    };

    explicit SendCodeRow(Options options);

    /// True while the countdown runs, which is as long as the code may be used.
    bool isCount() const { return timer_.isRunning(); }

    void destory() override;

private:
    void sendCode();
    void startCountdown();
    void tick();
    void showCountState();

    Options options_;
    Ref<Label> button_;
    platform::Timer timer_;
    int secondsLeft_ = 0;
};

/// Makes a button take taps in the accent colour, or ignore them in grey.
void setButtonEnabled(UIComponent& button, bool enabled);

}  // namespace yumo::user

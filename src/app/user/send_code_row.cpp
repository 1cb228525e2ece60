/*
 * Sends an SMS code on a tap and blocks the next one for a minute. The running timer is itself the
 * state that isCount reports, so it has to be started or stopped before the button and the owner
 * are told of a change. The owner supplies the phone number and hears of both changes through the
 * options.
 */
#include "app/user/send_code_row.h"

#include "app/palette.h"
#include "app/user/registration_rules.h"
#include "app/user/user_service.h"
#include "framework/component/label.h"
#include "framework/system/alert.h"

namespace yumo::user {
namespace {

constexpr int kCountdownSeconds = 60;
constexpr double kSecondMs = 1000;
constexpr double kHeight = 140;
constexpr double kInset = 30;
constexpr const char* kCaption = "发送验证码";

}  // namespace

SendCodeRow::SendCodeRow(Options options) : options_(std::move(options)), button_(create<Label>()) {
    button_->setArgs({prop::background = true, prop::backgroundColor = palette::accent,
                      prop::cornerRadius = 2 * Theme::cornerRadius, prop::fontColor = palette::white,
                      prop::fontSize = Theme::fontSize_big, prop::bold = true,
                      prop::horizontalAlign = HAlign::Center});
    button_->setValue(kCaption);
    const double inset = scaled(kInset);
    setArgs({prop::component = *button_, prop::height = scaled(kHeight), prop::left = inset,
             prop::right = inset, prop::top = inset, prop::bottom = inset / 2, prop::backgroundAlpha = 0,
             prop::bottomLine = false, prop::click = [this] { sendCode(); }});
}

// The timer's callback holds a bare pointer to this row, so it must not tick on after the row is
// gone.
void SendCodeRow::destory() {
    timer_.stop();
    FormItem::destory();
}

void SendCodeRow::sendCode() {
    // The disabled button lets the tap through to the row.
    if (isCount()) return;
    const QString phone = options_.phone();
    if (phone.isEmpty()) return Alert::show(kEnterPhoneTip);
    // Ten characters are refused here; eleven or more go to the server.
    if (phone.size() < kPhoneLength) return Alert::show("请输入至少11位数的手机号！");

    UserService::sendCode(phone, options_.testPhone, guard(this, [this](const Value& refusal) {
                              // A blank answer means that the code was sent; any other is the text
                              // of the refusal, and no countdown starts.
                              refusal.isBlank() ? startCountdown() : Alert::show(refusal.toString());
                          }));
}

void SendCodeRow::startCountdown() {
    secondsLeft_ = kCountdownSeconds;
    timer_.start(kSecondMs, [this] { tick(); });
    showCountState();
}

void SendCodeRow::tick() {
    // The caption stays plain for the first second, then the ticks show 59 down to 1; the sixtieth
    // brings the plain caption back.
    if (--secondsLeft_ > 0) return button_->setValue(QString("%1(%2)").arg(kCaption).arg(secondsLeft_));
    timer_.stop();
    button_->setValue(kCaption);
    showCountState();
}

void SendCodeRow::showCountState() {
    setButtonEnabled(*button_, !isCount());
    // Called without a test, so the options must hold a function: an empty std::function throws.
    options_.countChanged();
}

void setButtonEnabled(UIComponent& button, bool enabled) {
    button.setEnabled(enabled);
    button.setBackgroundColor(enabled ? palette::accent : palette::secondaryText);
    button.drawSkin();
}

}  // namespace yumo::user

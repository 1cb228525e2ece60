/*
 * Takes the phone number, the SMS code and the consent that registration begins with. The bottom
 * button follows two states, the running countdown of the code row and the ticked agreement, and
 * is worked out again whenever either changes. A tap on it has the server test the code, then
 * loads the dictionaries, and only then opens the baby page with the form's values.
 */
#include "app/user/register_pass_word_set.h"

#include "app/form_rows.h"
#include "app/markup.h"
#include "app/palette.h"
#include "app/user/register.h"
#include "app/user/registration_rules.h"
#include "app/user/send_code_row.h"
#include "app/user/user_service.h"
#include "framework/component/check_box.h"
#include "framework/component/label.h"
#include "framework/component/text_input.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"

namespace yumo::user {
namespace {

constexpr double kAgreementHeight = 80;
constexpr double kAgreementInset = 30;

}  // namespace

RegisterPassWordSet::RegisterPassWordSet() : FormPage("注册", "下一步") {}

void RegisterPassWordSet::addRows() {
    forms::addRow(form(), forms::createInput(kEnterPhoneTip, {prop::reg = "integer"}),
                  {prop::label = "手机号", prop::valueField = "phone"});
    forms::addRow(form(), forms::createInput(kEnterCodeTip),
                  {prop::label = "验证码", prop::valueField = "vertifyCode"});
    // The number is read through the callback when a code is asked for, not when the row is built.
    // The row must be kept in sendCode_ before changeCompleteButton runs, which asks it for its
    // countdown.
    sendCode_ = form().attach(create<SendCodeRow>(
        SendCodeRow::Options{.phone = [this] { return form().getComponentValue("phone").toString(); },
                             .testPhone = true,
                             .countChanged = [this] { changeCompleteButton(); }}));
    addAgreement();
    // Sets the state at the start: with no countdown and no consent the button is disabled.
    changeCompleteButton();
}

void RegisterPassWordSet::addAgreement() {
    auto& box = create<CheckBox>();
    box.setIsHtmlText(true);
    box.setLabel("我已经阅读并同意" +
                 markup::styled("《Yumodo用户服务协议》", {.color = palette::accent, .bold = true}));
    box.setChange([this](CheckBox& agreement) {
        isAgree_ = agreement.isOn();
        changeCompleteButton();
    });
    forms::addRow(form(), box,
                  {prop::height = scaled(kAgreementHeight), prop::left = scaled(kAgreementInset),
                   prop::background = false, prop::bottomLine = false});
}

void RegisterPassWordSet::changeCompleteButton() {
    // When the countdown ends the button goes off again even if the agreement is still ticked, and
    // a new code has to be sent.
    setButtonEnabled(completeButton(), sendCode_->isCount() && isAgree_);
}

void RegisterPassWordSet::registerComplete() {
    const Value entered = form().getValue();
    const QString phone = entered["phone"].toString();
    if (phone.size() > kPhoneLength) return Alert::show(kPhoneTooLongTip);

    UserService::testCode(phone, entered["vertifyCode"].toString(), guard(this, [this](const Value& isRight) {
                              if (!isRight.toBool()) return Alert::show("验证码错误！");
                              // The baby page looks relations up in a dictionary, so the update
                              // comes first and the page opens from its callback.
                              UserService::updateDic(guard(this, [this] { openBabyPage(); }));
                          }));
}

void RegisterPassWordSet::openBabyPage() {
    application()->addPage(create<Register>(form().getValue()));
}

}  // namespace yumo::user

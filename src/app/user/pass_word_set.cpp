#include "app/user/pass_word_set.h"

#include "app/form_rows.h"
#include "app/tool.h"
#include "app/user/registration_rules.h"
#include "app/user/send_code_row.h"
#include "app/user/user_service.h"
#include "framework/component/text_input.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"

namespace yumo::user {
namespace {

bool isLoggedIn() {
    return !UserService::currentUser().isNull();
}

}  // namespace

PassWordSet::PassWordSet(const QString& title) : FormPage(title, "完成") {}

void PassWordSet::addRows() {
    if (isReset()) addPhone();
    addPassword("设置密码", "password", "请输入密码！");
    addPassword("重复输入", "password2", "请重复输入密码！");
    if (isReset()) addCode();
}

QString PassWordSet::phone() const {
    return (isLoggedIn() ? UserService::currentUser()["phonenum"] : form().getComponentValue("phone"))
        .toString();
}

void PassWordSet::addPhone() {
    const Args row{prop::label = "手机号", prop::valueField = "phone"};
    if (isLoggedIn()) {
        const Args look{prop::fontSize = Theme::fontSize_big};
        forms::addRow(form(), Tool::createLabel(maskedPhone(phone()), 0, 0, 0, 0, look, nullptr), row);
    } else {
        forms::addRow(form(), forms::createInput(kEnterPhoneTip, {prop::reg = "integer"}), row);
    }
}

void PassWordSet::addPassword(const QString& caption, const QString& key, const QString& tip) {
    forms::addRow(form(), forms::createInput(tip, {prop::displayAsPassword = true}),
                  {prop::label = caption, prop::valueField = key});
}

void PassWordSet::addCode() {
    forms::addRow(form(), forms::createInput(kEnterCodeTip),
                  {prop::label = "验证码", prop::valueField = "vertifyCode"});
    sendCode_ = form().attach(create<SendCodeRow>(SendCodeRow::Options{
        .phone = [this] { return phone(); }, .countChanged = [this] { changeCompleteButton(); }}));
}

/// A sent code keeps the button on while the countdown runs, and its end turns it off.
void PassWordSet::changeCompleteButton() {
    setButtonEnabled(completeButton(), sendCode_->isCount());
}

void PassWordSet::registerComplete() {
    if (form().getComponentValue("password") != form().getComponentValue("password2")) {
        return Alert::show("两次输入密码不一致！");
    }
    const Value entered = form().getValue(data());
    isReset() ? reset(entered) : register_(entered);
}

void PassWordSet::reset(const Value& entered) {
    UserService::resetPassword(phone(), entered["vertifyCode"].toString(), entered["password"].toString(),
                               guard(this, [this](const Value& refusal) {
                                   if (!refusal.isBlank()) return Alert::show(refusal.toString());
                                   Alert::show("密码重置成功!",
                                               guard(this, [this] { application()->back(); }));
                               }));
}

void PassWordSet::register_(const Value& registration) {
    const QString phone = registration["phone"].toString();
    if (phone.size() > kPhoneLength) return Alert::show(kPhoneTooLongTip);

    const UserService::NewBaby baby{.name = registration["babyName"].toString(),
                                    .birthday = registration["babyBirthday"].toString(),
                                    .sex = registration["sex"].toInt(),
                                    .relationId = registration["relationId"].toInt(),
                                    .portrait = registration["portrait"].toString()};
    UserService::register_(
        phone, registration["password"].toString(), baby, guard(this, [this](const Value& refusal) {
            if (!refusal.isBlank()) return Alert::show(refusal.toString());
            Alert::show("注册成功!", guard(this, [this] { application()->backToFirst(); }));
        }));
}

QString maskedPhone(const QString& phone) {
    return phone.isEmpty() ? phone : phone.left(3) + "****" + phone.right(4);
}

}  // namespace yumo::user

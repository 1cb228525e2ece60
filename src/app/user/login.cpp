#include "app/user/login.h"

#include "app/diary/diary_service.h"
#include "app/index/index.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/pass_word_set.h"
#include "app/user/register_pass_word_set.h"
#include "app/user/user_service.h"
#include "app/user/util/password_util.h"
#include "framework/component/text_input.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"

namespace yumo::user {
namespace {

constexpr double kLogoWidth = 400;
constexpr double kLogoHeight = 376;
constexpr double kLogoGap = 20;
constexpr double kFieldWidth = 460;
constexpr double kFieldHeight = 85;
constexpr double kFieldMargin = 20;
constexpr double kRowGap = 35;

// As shares of the screen's height.
constexpr double kLogoBase = 530.0 / 1280;
constexpr double kFieldsTop = 650.0 / 1280;

}  // namespace

Login::Login() {
    setBackgroundColor(palette::accent);
}

void Login::refresh() {
    UIComponent::refresh();
    if (!logo_) addChildren();
    layout();
}

bool Login::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    if (logo_) layout();
    return true;
}

void Login::addChildren() {
    logo_ = Tool::createImage2("images/logo.png", scaled(kLogoWidth), scaled(kLogoHeight), 0, 0, {}, this);
    username_ = addField("手机号", false);
    password_ = addField("登陆密码", true);
    register_ = addLink("注册账号", [this] { openRegistration(); });
    login_ = addLoginButton();
    forgetPassword_ = addLink("忘记密码?", [this] { openPasswordReset(); });
    if (!data()["username"].isBlank()) username_->setValue(data()["username"]);
}

TextInput& Login::addField(const QString& placeholder, bool masked) {
    auto& field =
        build<TextInput>({prop::width = scaled(kFieldWidth), prop::height = scaled(kFieldHeight),
                          prop::border = false, prop::cornerRadius = Theme::cornerRadius,
                          prop::fontSize = Theme::fontSize_big, prop::leftMargin = scaled(kFieldMargin),
                          prop::rightMargin = scaled(kFieldMargin), prop::displayAsPassword = masked});
    field.setPlaceholder(placeholder, palette::secondaryText);
    return field;
}

Label& Login::addLink(const QString& caption, const Handler& click) {
    auto& link = build<Label>({prop::background = true, prop::backgroundAlpha = 0, prop::bold = true,
                               prop::fontColor = palette::white, prop::click = click});
    link.setValue(caption);
    link.fitWidth();
    return link;
}

Label& Login::addLoginButton() {
    auto& button = build<Label>({prop::width = scaled(kFieldWidth), prop::height = scaled(kFieldHeight),
                                 prop::background = true, prop::backgroundColor = palette::darkAccent,
                                 prop::cornerRadius = Theme::cornerRadius, prop::mouseOverrideEffect = true,
                                 prop::mouseOverAlpha = 0.5, prop::horizontalAlign = HAlign::Center,
                                 prop::fontSize = Theme::fontSize_big, prop::fontColor = palette::white,
                                 prop::bold = true, prop::click = [this] { logIn(); }});
    button.setValue("登陆");
    return button;
}

void Login::layout() {
    const double left = (width() - scaled(kFieldWidth)) / 2;
    const double right = width() - left;
    logo_->moveTo((width() - logo_->width()) / 2, height() * kLogoBase - scaled(kLogoGap) - logo_->height());
    username_->moveTo(left, height() * kFieldsTop);
    password_->moveTo(left, username_->bottomEdge() + scaled(kRowGap));
    register_->moveTo(right - register_->width(), password_->bottomEdge());
    login_->moveTo(left, register_->bottomEdge() + scaled(kRowGap));
    forgetPassword_->moveTo(right - forgetPassword_->width(), login_->bottomEdge());
}

void Login::logIn() {
    const QString phone = username_->enteredText();
    const QString password = password_->enteredText();
    if (phone.isEmpty()) return Alert::show("请输入手机号！");
    if (password.isEmpty()) return Alert::show("请输入登陆密码!");

    UserService::_login(phone, PasswordUtil::hash(password), true, guard(this, [](const Value& user) {
                            if (user.isNull()) return Alert::show("用户名或密码错误!");
                            // Besides this screen's own stack, those of an earlier baby or account may still
                            // be open.
                            Application::closeAll();
                            diary::DiaryService::exit();
                            index::Index::openAfterLogin();
                        }));
}

void Login::openRegistration() {
    UserService::updateDic(guard(this, [this] { application()->addPage(create<RegisterPassWordSet>()); }));
}

void Login::openPasswordReset() {
    application()->addPage(create<PassWordSet>());
}

}  // namespace yumo::user

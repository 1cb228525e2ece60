#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace kelo {
class Image;
class Label;
class TextInput;
}  // namespace kelo

namespace yumo::user {

/// The login screen, from which registration and the password reset start. It has a stack of its own and no
/// title bar. Stored credentials in `data` prefill the phone number.
class Login : public UIComponent {
public:
    Login();

    void refresh() override;
    bool sizeChange(double width, double height) override;

private:
    void addChildren();
    TextInput& addField(const QString& placeholder, bool masked);
    Label& addLink(const QString& caption, const Handler& click);
    Label& addLoginButton();
    void layout();

    void logIn();
    void openRegistration();
    void openPasswordReset();

    Ref<Image> logo_;
    Ref<TextInput> username_;
    Ref<TextInput> password_;
    Ref<Label> register_;
    Ref<Label> login_;
    Ref<Label> forgetPassword_;
};

}  // namespace yumo::user

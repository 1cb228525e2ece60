#pragma once

#include "app/form_page.h"

namespace yumo::user {

class SendCodeRow;

/// Sets a password. Under its default title it resets that of a phone number, with an SMS code; under any
/// other it is the last page of registration, whose record is its `data`.
class PassWordSet : public FormPage {
public:
    static constexpr const char* kResetTitle = "重置密码";
    static constexpr const char* kRegistrationTitle = "设置密码";

    explicit PassWordSet(const QString& title = kResetTitle);

protected:
    void addRows() override;
    /// The validated tap on the bottom button.
    void complete() override { registerComplete(); }

private:
    void registerComplete();
    bool isReset() const { return title() == kResetTitle; }
    QString phone() const;
    void addPhone();
    void addPassword(const QString& caption, const QString& key, const QString& tip);
    void addCode();
    void changeCompleteButton();
    void reset(const Value& entered);
    void register_(const Value& registration);

    Ref<SendCodeRow> sendCode_;
};

/// "138****8000".
QString maskedPhone(const QString& phone);

}  // namespace yumo::user

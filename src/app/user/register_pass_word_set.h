#pragma once

#include "app/form_page.h"

namespace yumo::user {

class SendCodeRow;

/// The first page of registration: the phone number, its SMS code and the agreement.
class RegisterPassWordSet : public FormPage {
public:
    RegisterPassWordSet();

protected:
    void addRows() override;
    /// The validated tap on the bottom button.
    void complete() override { registerComplete(); }

private:
    void registerComplete();
    void addAgreement();
    void changeCompleteButton();
    void openBabyPage();

    Ref<SendCodeRow> sendCode_;
    bool isAgree_ = false;
};

}  // namespace yumo::user

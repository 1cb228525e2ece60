#include <QRegularExpression>

#include "server/model/accounts.h"
#include "server/model/sms_codes.h"
#include "server/services/services.h"

namespace standin {
namespace {

bool isPhoneNumber(const QString& text) {
    return QRegularExpression(QRegularExpression::anchoredPattern("[0-9]{11}")).match(text).hasMatch();
}

/// Answers why no code was sent, or the empty text.
QString sendCode(Call& call, const QString& phone, bool isForRegistration) {
    if (!isPhoneNumber(phone)) return "请输入正确的手机号！";
    const bool isRegistered = !userByPhone(call.db, phone).isNull();
    if (isForRegistration && isRegistered) return "该手机号已注册！";
    if (!isForRegistration && !isRegistered) return "该手机号尚未注册！";
    call.smsCodes.send(phone, call.now);
    return {};
}

bool testCode(Call& call, const QString& phone, const QString& code) {
    return call.smsCodes.test(phone, code, call.now);
}

}  // namespace

void addValidateCode(Dispatcher& dispatcher) {
    dispatcher.addMethods("kelo.yumo.code.ValidateCode", {{"sendCode", sendCode}, {"testCode", testCode}});
}

}  // namespace standin

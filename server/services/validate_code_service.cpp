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
    const QByteArray held = call.cookies.value(SmsCodes::kClientCookie);
    const QByteArray client = SmsCodes::clientOf(held);
    if (!call.smsCodes.send(call.db, phone, client, call.now)) return "验证码发送过于频繁，请稍后再试！";
    if (client != held) call.newCookie = SmsCodes::clientCookieFor(client);
    return {};
}

/// A right code hands the client the token that its registration shows, so that no other client registers
/// the phone in its place.
bool testCode(Call& call, const QString& phone, const QString& code) {
    const QByteArray client = call.cookies.value(SmsCodes::kClientCookie);
    if (!call.smsCodes.test(call.db, phone, client, code, call.now)) return false;
    call.newCookie = SmsCodes::cookieFor(call.smsCodes.pass(call.db, phone, client, call.now));
    return true;
}

}  // namespace

void addValidateCode(Dispatcher& dispatcher) {
    dispatcher.addLaterTables(SmsCodes::kTables);
    dispatcher.addMethods("kelo.yumo.code.ValidateCode", {{"sendCode", sendCode}, {"testCode", testCode}});
    dispatcher.allowBeforeLogin("kelo.yumo.code.ValidateCode", {"sendCode", "testCode"});
}

}  // namespace standin

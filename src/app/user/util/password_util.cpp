/*
 * Makes the two MD5 digests of a password: one of the typed text alone, and one of the login name,
 * the salt and that first digest, joined in this order.
 */
#include "app/user/util/password_util.h"

#include "framework/app_state.h"
#include "platform/device/digest.h"

namespace yumo::user {
namespace {

// Held in `appState`, so the salt is dropped when the app ends and has to be set again for the
// next one.
struct Salt {
    QString text;
};

}  // namespace

const QString& PasswordUtil::PWD_CODE() {
    return kelo::appState<Salt>().text;
}

void PasswordUtil::setPWD_CODE(const QString& salt) {
    kelo::appState<Salt>().text = salt;
}

QString PasswordUtil::hash(const QString& typedPassword) {
    return platform::md5(typedPassword);
}

QString PasswordUtil::getPassword(const QString& loginName, const QString& passwordHash) {
    return platform::md5(loginName + PWD_CODE() + passwordHash);
}

}  // namespace yumo::user

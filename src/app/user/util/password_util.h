#pragma once

#include <QString>

namespace yumo::user {

/// The digests that stand in for a password. The hash alone suffices to log in, so never log either.
class PasswordUtil {
public:
    /// The salt that the server knows as well; a setting.
    static const QString& PWD_CODE();
    static void setPWD_CODE(const QString& salt);

    /// What registration and the reset send, and what the phone keeps.
    static QString hash(const QString& typedPassword);
    /// What a login sends.
    static QString getPassword(const QString& loginName, const QString& passwordHash);
};

}  // namespace yumo::user

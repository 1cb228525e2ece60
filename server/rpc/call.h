#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>

#include "server/store/database.h"
#include "server/types.h"

namespace standin {

class Passwords;
class SmsCodes;
struct AppVersion;

/// What a remote method works with. The whole call is one transaction.
struct Call {
    Database& db;
    QDateTime now;
    /// The object that the call addresses; 0 for a service call.
    int kuid;
    /// The user who is logged in on the connection; 0 before a login.
    int userId;
    const Passwords& passwords;
    const SmsCodes& smsCodes;
    const AppVersion& appVersion;
    /// The values of the cookies that came with the call, by name.
    const QHash<QByteArray, QByteArray>& cookies;
    /// A cookie that the reply hands to the client, as a Set-Cookie header; none when empty.
    QByteArray newCookie;
    /// Set by a login or registration that succeeded: the user whom the reply logs in.
    int loggedInUser = 0;
    /// Set by a password reset that succeeded: the user whose other sessions end, wherever they were begun.
    int passwordChangedUser = 0;
};

inline constexpr const char* kLoginFirst = "请先登录！";
inline constexpr const char* kNotYours = "没有权限！";

/// Undoes the call and answers it with an error reply, whose message the user gets to read.
class Refusal : public Error {
public:
    using Error::Error;
};

inline void require(bool condition, const char* message = "参数错误") {
    if (!condition) throw Refusal(message);
}

/// The row itself; refuses the call when a query found none.
inline Value requireFound(Value row, const char* message = "记录不存在") {
    require(!row.isNull(), message);
    return row;
}

}  // namespace standin

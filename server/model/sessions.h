#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <mutex>

namespace standin {

/// The logins that are in force, each under an unguessable id that the client sends back as a cookie. They
/// are kept in memory only, so a restart asks everyone to log in again.
class Sessions {
public:
    /// The name of the cookie.
    static constexpr const char* kCookie = "yumodo_session";
    /// A user's oldest login ends when a newer one would go beyond these.
    static constexpr int kMostPerUser = 8;

    /// Answers the new session's id.
    QByteArray start(int userId);
    /// Ends every session of the user but the one that is kept, as when the password changes.
    void endOthersOf(int userId, const QByteArray& keptId);
    /// The user of the session; 0 for an unknown id.
    int userOf(const QByteArray& id) const;
    /// The header that hands the session to the client.
    static QByteArray cookieFor(const QByteArray& id);

private:
    mutable std::mutex mutex_;
    QHash<QByteArray, int> users_;
    /// Each user's sessions, oldest first.
    QHash<int, QList<QByteArray>> ofUser_;
};

}  // namespace standin

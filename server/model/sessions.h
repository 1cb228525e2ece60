#pragma once

#include <QByteArray>
#include <QDateTime>

#include "server/store/database.h"

namespace standin {

/// The logins that are in force, each under an unguessable id that the client sends back as a cookie. The
/// records keep a hash of each id, never the id, so that they outlast a restart without letting their reader
/// in. Everything here is for use inside a transaction.
class Sessions {
public:
    /// The name of the cookie.
    static constexpr const char* kCookie = "yumodo_session";
    /// A user's oldest login ends when a newer one would go beyond these.
    static constexpr int kMostPerUser = 8;
    /// A session that has not been used for so long ends.
    static constexpr int kIdleDays = 30;

    /// As they came, before the records counted their changes (`Dispatcher::addLaterTables`).
    static constexpr const char* kTables = R"(
        CREATE TABLE IF NOT EXISTS sessions (
            id_hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL, last_used DATETIME NOT NULL);
        CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions (user_id);
    )";

    /// Answers the new session's id.
    static QByteArray start(Database& db, int userId, const QDateTime& now);
    /// Ends every session of the user but the one that is kept, as when the password changes.
    static void endOthersOf(Database& db, int userId, const QByteArray& keptId);
    /// The user of the session; 0 for an unknown id or one that has been idle too long. Writes nothing.
    static int userOf(Database& db, const QByteArray& id, const QDateTime& now);
    /// Ends the session when it has been idle too long, and writes its use down otherwise. In a transaction
    /// of its own, so that a call that is refused undoes neither.
    static void noteUse(Database& db, const QByteArray& id, const QDateTime& now);
    /// The header that hands the session to the client.
    static QByteArray cookieFor(const QByteArray& id);
};

}  // namespace standin

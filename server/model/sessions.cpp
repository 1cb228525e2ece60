#include "server/model/sessions.h"

#include "server/model/secrets.h"

namespace standin {
namespace {

constexpr int kIdLength = 32;
/// A session's use is written down at most this often, so that reading calls seldom write.
constexpr int kUseResolutionSeconds = 60 * 60;

}  // namespace

QByteArray Sessions::start(Database& db, int userId, const QDateTime& now) {
    const QByteArray id = randomText(kIdLength).toLatin1();
    db.run(R"(
        DELETE FROM sessions WHERE rowid IN (
            SELECT rowid FROM sessions WHERE user_id = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
           {userId, kMostPerUser - 1});
    db.insert("sessions", {{"id_hash", QString(tokenHash(id))}, {"user_id", userId}, {"last_used", now}});
    return id;
}

void Sessions::endOthersOf(Database& db, int userId, const QByteArray& keptId) {
    db.run("DELETE FROM sessions WHERE user_id = ? AND id_hash != ?", {userId, QString(tokenHash(keptId))});
}

int Sessions::userOf(Database& db, const QByteArray& id, const QDateTime& now) {
    if (id.isEmpty()) return 0;
    const QString hash = tokenHash(id);
    const Value session = db.row("SELECT user_id, last_used FROM sessions WHERE id_hash = ?", {hash});
    if (session.isNull()) return 0;
    const QDateTime lastUsed = session["last_used"].toDate();
    if (lastUsed.addDays(kIdleDays) < now) {
        db.run("DELETE FROM sessions WHERE id_hash = ?", {hash});
        return 0;
    }
    if (lastUsed.secsTo(now) >= kUseResolutionSeconds)
        db.run("UPDATE sessions SET last_used = ? WHERE id_hash = ?", {now, hash});
    return session["user_id"].toInt();
}

QByteArray Sessions::cookieFor(const QByteArray& id) {
    return QByteArray(kCookie) + '=' + id + "; Path=/; HttpOnly; SameSite=Strict";
}

}  // namespace standin

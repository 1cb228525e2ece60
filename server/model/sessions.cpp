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
    return db
        .value("SELECT user_id FROM sessions WHERE id_hash = ? AND last_used >= ?",
               {QString(tokenHash(id)), now.addDays(-kIdleDays)})
        .toInt();
}

void Sessions::noteUse(Database& db, const QByteArray& id, const QDateTime& now) {
    if (id.isEmpty()) return;
    const QString hash = tokenHash(id);
    db.run("DELETE FROM sessions WHERE id_hash = ? AND last_used < ?", {hash, now.addDays(-kIdleDays)});
    db.run("UPDATE sessions SET last_used = ? WHERE id_hash = ? AND last_used <= ?",
           {now, hash, now.addSecs(-kUseResolutionSeconds)});
}

QByteArray Sessions::cookieFor(const QByteArray& id) {
    return QByteArray(kCookie) + '=' + id + "; Path=/; HttpOnly; SameSite=Strict";
}

}  // namespace standin

#include "server/model/sms_codes.h"

#include "server/model/dates.h"
#include "server/model/secrets.h"

namespace standin {
namespace {

constexpr int kCodeLength = 6;
constexpr int kTokenLength = 32;
constexpr int kSecondsPerHour = 60 * 60;

int sendsSince(Database& db, const QString& phone, const QDateTime& start) {
    return db.value("SELECT COUNT(*) FROM sms_sends WHERE phone = ? AND dateline > ?", {phone, start})
        .toInt();
}

/// The sends count for a day, and a code for its lifetime and the registration after it.
void forgetOld(Database& db, const QDateTime& now) {
    db.run("DELETE FROM sms_sends WHERE dateline <= ?", {now.addSecs(-kSecondsPerDay)});
    db.run("DELETE FROM sms_codes WHERE expires < ?", {now.addSecs(-SmsCodes::kRegistrationSeconds)});
}

}  // namespace

void SmsCodes::addClients(Database& db) {
    db.runScript(R"(
        ALTER TABLE sms_codes RENAME TO sms_codes_of_phones;
        CREATE TABLE sms_codes (
            phone TEXT NOT NULL, client_hash TEXT NOT NULL, code TEXT NOT NULL, expires DATETIME NOT NULL,
            wrong_tries INTEGER NOT NULL DEFAULT 0, pass_hash TEXT, passed_at DATETIME,
            PRIMARY KEY (phone, client_hash));
        INSERT INTO sms_codes SELECT phone, '', code, expires, wrong_tries, pass_hash, passed_at
            FROM sms_codes_of_phones;
        DROP TABLE sms_codes_of_phones)");
}

SmsCodes::SmsCodes(SmsSink sink) : sink_(std::move(sink)) {}

bool SmsCodes::send(Database& db, const QString& phone, const QByteArray& client,
                    const QDateTime& now) const {
    forgetOld(db, now);
    const bool isTooOften =
        sendsSince(db, phone, now.addSecs(-kResendSeconds)) > 0 ||
        sendsSince(db, phone, now.addSecs(-kSecondsPerDay)) >= kMostSendsPerDay ||
        db.value("SELECT COUNT(*) FROM sms_sends WHERE dateline > ?", {now.addSecs(-kSecondsPerHour)})
                .toInt() >= kMostSendsPerHour;
    if (isTooOften) return false;
    const QString code = randomText(kCodeLength, u"0123456789");
    db.insert("sms_sends", {{"phone", phone}, {"dateline", now}});
    db.run("INSERT OR REPLACE INTO sms_codes (phone, client_hash, code, expires) VALUES (?, ?, ?, ?)",
           {phone, QString(tokenHash(client)), code, now.addSecs(kLifetimeSeconds)});
    if (sink_) sink_(phone, code);
    return true;
}

bool SmsCodes::test(Database& db, const QString& phone, const QByteArray& client, const QString& code,
                    const QDateTime& now) const {
    if (client.isEmpty()) return false;
    const Parameters ofClient{phone, QString(tokenHash(client))};
    const Value sent = db.row(
        "SELECT code, expires, wrong_tries FROM sms_codes WHERE phone = ? AND client_hash = ?", ofClient);
    if (sent.isNull() || now > sent["expires"].toDate() || sent["wrong_tries"].toInt() >= kMostWrongTries) {
        return false;
    }
    if (isSameSecret(code.toUtf8(), sent["code"].toString().toUtf8())) return true;
    db.run("UPDATE sms_codes SET wrong_tries = wrong_tries + 1 WHERE phone = ? AND client_hash = ?",
           ofClient);
    db.run(R"(DELETE FROM sms_codes
              WHERE phone = ? AND client_hash = ? AND wrong_tries >= ? AND pass_hash IS NULL)",
           {phone, ofClient[1], kMostWrongTries});
    return false;
}

QByteArray SmsCodes::pass(Database& db, const QString& phone, const QByteArray& client,
                          const QDateTime& now) const {
    const QByteArray token = randomText(kTokenLength).toLatin1();
    db.run("UPDATE sms_codes SET pass_hash = ?, passed_at = ? WHERE phone = ? AND client_hash = ?",
           {QString(tokenHash(token)), now, phone, QString(tokenHash(client))});
    return token;
}

bool SmsCodes::hasPassedTest(Database& db, const QString& phone, const QByteArray& token,
                             const QDateTime& now) const {
    if (token.isEmpty()) return false;
    const QDateTime passedAt = db.value("SELECT passed_at FROM sms_codes WHERE phone = ? AND pass_hash = ?",
                                        {phone, QString(tokenHash(token))})
                                   .toDate();
    return passedAt.isValid() && passedAt.secsTo(now) <= kRegistrationSeconds;
}

void SmsCodes::useUp(Database& db, const QString& phone) const {
    db.run("DELETE FROM sms_codes WHERE phone = ?", {phone});
}

QByteArray SmsCodes::clientOf(const QByteArray& cookie) {
    return cookie.size() == kTokenLength ? cookie : randomText(kTokenLength).toLatin1();
}

QByteArray SmsCodes::clientCookieFor(const QByteArray& client) {
    return QByteArray(kClientCookie) + '=' + client + "; Path=/; HttpOnly; SameSite=Strict";
}

QString SmsCodes::livePassHash(Database& db, const QByteArray& token, const QDateTime& now) {
    if (token.isEmpty()) return {};
    const QString hash = QString::fromLatin1(tokenHash(token));
    const bool isPassed = db.value("SELECT COUNT(*) FROM sms_codes WHERE pass_hash = ? AND passed_at >= ?",
                                   {hash, now.addSecs(-kRegistrationSeconds)})
                              .toBool();
    return isPassed ? hash : QString();
}

QByteArray SmsCodes::cookieFor(const QByteArray& token) {
    return QByteArray(kPassCookie) + '=' + token + "; Path=/; HttpOnly; SameSite=Strict";
}

}  // namespace standin

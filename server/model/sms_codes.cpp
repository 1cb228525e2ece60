#include "server/model/sms_codes.h"

#include "server/model/secrets.h"

namespace standin {
namespace {

constexpr int kCodeLength = 6;
constexpr int kTokenLength = 32;
constexpr int kSecondsPerHour = 60 * 60;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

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

SmsCodes::SmsCodes(SmsSink sink) : sink_(std::move(sink)) {}

bool SmsCodes::send(Database& db, const QString& phone, const QDateTime& now) const {
    forgetOld(db, now);
    const bool isTooOften =
        sendsSince(db, phone, now.addSecs(-kResendSeconds)) > 0 ||
        sendsSince(db, phone, now.addSecs(-kSecondsPerDay)) >= kMostSendsPerDay ||
        db.value("SELECT COUNT(*) FROM sms_sends WHERE dateline > ?", {now.addSecs(-kSecondsPerHour)})
                .toInt() >= kMostSendsPerHour;
    if (isTooOften) return false;
    const QString code = randomText(kCodeLength, u"0123456789");
    db.insert("sms_sends", {{"phone", phone}, {"dateline", now}});
    db.run("INSERT OR REPLACE INTO sms_codes (phone, code, expires) VALUES (?, ?, ?)",
           {phone, code, now.addSecs(kLifetimeSeconds)});
    if (sink_) sink_(phone, code);
    return true;
}

bool SmsCodes::test(Database& db, const QString& phone, const QString& code, const QDateTime& now) const {
    const Value sent = db.row("SELECT code, expires FROM sms_codes WHERE phone = ?", {phone});
    if (sent.isNull() || now > sent["expires"].toDate()) return false;
    if (isSameSecret(code.toUtf8(), sent["code"].toString().toUtf8())) return true;
    db.run("UPDATE sms_codes SET wrong_tries = wrong_tries + 1 WHERE phone = ?", {phone});
    db.run("DELETE FROM sms_codes WHERE phone = ? AND wrong_tries >= ?", {phone, kMostWrongTries});
    return false;
}

QByteArray SmsCodes::pass(Database& db, const QString& phone, const QDateTime& now) const {
    const QByteArray token = randomText(kTokenLength).toLatin1();
    db.run("UPDATE sms_codes SET pass_hash = ?, passed_at = ? WHERE phone = ?",
           {QString(tokenHash(token)), now, phone});
    return token;
}

bool SmsCodes::hasPassedTest(Database& db, const QString& phone, const QByteArray& token,
                             const QDateTime& now) const {
    const Value sent = db.row("SELECT pass_hash, passed_at FROM sms_codes WHERE phone = ?", {phone});
    const QDateTime passedAt = sent["passed_at"].toDate();
    return !token.isEmpty() && passedAt.isValid() && passedAt.secsTo(now) <= kRegistrationSeconds &&
           isSameSecret(sent["pass_hash"].toString().toLatin1(), tokenHash(token));
}

void SmsCodes::useUp(Database& db, const QString& phone) const {
    db.run("DELETE FROM sms_codes WHERE phone = ?", {phone});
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

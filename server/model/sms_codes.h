#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "server/options.h"
#include "server/store/database.h"

namespace standin {

/// The verification codes that are out, and the codes sent of late. A code belongs to the client that asked
/// for it, which a cookie tells apart, so that only that client's tries pass it or void it; each client has
/// one code for a phone at a time. They are kept in the records, so that a restart forgets no limit.
/// Everything but the constructor is for use inside a transaction.
class SmsCodes {
public:
    static constexpr int kLifetimeSeconds = 10 * 60;
    /// How long a passed test leaves for filling in the rest of the registration.
    static constexpr int kRegistrationSeconds = 60 * 60;
    /// So many wrong tries of its client void a code; the phone may then be sent a new one.
    static constexpr int kMostWrongTries = 10;
    /// A phone is sent one code in this long, and so many a day, whoever asks.
    static constexpr int kResendSeconds = 60;
    static constexpr int kMostSendsPerDay = 10;
    /// All phones together are sent so many codes in an hour.
    static constexpr int kMostSendsPerHour = 300;
    /// The cookie by which a client shows that it asked for the codes that it tries.
    static constexpr const char* kClientCookie = "yumodo_sms";
    /// The cookie by which a client shows that it has passed the test of a phone's code.
    static constexpr const char* kPassCookie = "yumodo_registration";

    /// The tables as they came, before the records counted their changes: the one code of each phone.
    static constexpr const char* kTables = R"(
        CREATE TABLE IF NOT EXISTS sms_codes (
            phone TEXT PRIMARY KEY, code TEXT NOT NULL, expires DATETIME NOT NULL,
            wrong_tries INTEGER NOT NULL DEFAULT 0, pass_hash TEXT, passed_at DATETIME);
        CREATE TABLE IF NOT EXISTS sms_sends (phone TEXT NOT NULL, dateline DATETIME NOT NULL);
        CREATE INDEX IF NOT EXISTS sms_sends_by_phone ON sms_sends (phone, dateline);
        CREATE INDEX IF NOT EXISTS sms_sends_by_time ON sms_sends (dateline);
    )";
    /// Gives each code the client that asked for it. A code that is out has none, so no one can try it and
    /// its phone is sent a new one; a test that has passed keeps its pass.
    static void addClients(Database& db);

    explicit SmsCodes(SmsSink sink);

    /// Sends a new code, which replaces the one that the client had for the phone. Answers false, sending
    /// none, when the phone has had its codes for the minute or the day, or all phones theirs for the hour.
    bool send(Database& db, const QString& phone, const QByteArray& client, const QDateTime& now) const;
    /// Whether the code is the one that the client asked for and has not expired. The client's last wrong
    /// try voids the code, but not a test that it has passed.
    bool test(Database& db, const QString& phone, const QByteArray& client, const QString& code,
              const QDateTime& now) const;
    /// Marks the client's code as passed, and answers the token that this client alone holds.
    QByteArray pass(Database& db, const QString& phone, const QByteArray& client, const QDateTime& now) const;
    /// Whether the client that holds the token passed the test of the phone's code, a short while ago.
    bool hasPassedTest(Database& db, const QString& phone, const QByteArray& token,
                       const QDateTime& now) const;
    /// A code serves one registration or one reset, which ends the phone's other codes too.
    void useUp(Database& db, const QString& phone) const;
    /// The client's own value of its cookie, or a new one when it holds none.
    static QByteArray clientOf(const QByteArray& cookie);
    /// The headers that hand the client its value and a passed test's token.
    static QByteArray clientCookieFor(const QByteArray& client);
    static QByteArray cookieFor(const QByteArray& token);
    /// The hash under which the token of a test passed a short while ago is kept, whichever phone it was for;
    /// the empty text for any other token.
    static QString livePassHash(Database& db, const QByteArray& token, const QDateTime& now);

private:
    SmsSink sink_;
};

}  // namespace standin

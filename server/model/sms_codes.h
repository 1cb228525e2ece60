#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "server/options.h"
#include "server/store/database.h"

namespace standin {

/// The verification codes that are out, one for each phone, and the codes sent of late. They are kept in the
/// records, so that a restart forgets no limit. Everything but the constructor is for use inside a
/// transaction.
class SmsCodes {
public:
    static constexpr int kLifetimeSeconds = 10 * 60;
    /// How long a passed test leaves for filling in the rest of the registration.
    static constexpr int kRegistrationSeconds = 60 * 60;
    /// So many wrong tries void a code; the phone may then be sent a new one.
    static constexpr int kMostWrongTries = 10;
    /// A phone is sent one code in this long, and so many a day.
    static constexpr int kResendSeconds = 60;
    static constexpr int kMostSendsPerDay = 10;
    /// All phones together are sent so many codes in an hour.
    static constexpr int kMostSendsPerHour = 300;
    /// The cookie by which a client shows that it has passed the test of a phone's code.
    static constexpr const char* kPassCookie = "yumodo_registration";

    /// Made where they are missing, on every start (`Dispatcher::addLaterTables`).
    static constexpr const char* kTables = R"(
        CREATE TABLE IF NOT EXISTS sms_codes (
            phone TEXT PRIMARY KEY, code TEXT NOT NULL, expires DATETIME NOT NULL,
            wrong_tries INTEGER NOT NULL DEFAULT 0, pass_hash TEXT, passed_at DATETIME);
        CREATE TABLE IF NOT EXISTS sms_sends (phone TEXT NOT NULL, dateline DATETIME NOT NULL);
        CREATE INDEX IF NOT EXISTS sms_sends_by_phone ON sms_sends (phone, dateline);
        CREATE INDEX IF NOT EXISTS sms_sends_by_time ON sms_sends (dateline);
    )";

    explicit SmsCodes(SmsSink sink);

    /// Sends a new code, which replaces the phone's former one. Answers false, sending none, when the phone
    /// has had its codes for the minute or the day, or all phones theirs for the hour.
    bool send(Database& db, const QString& phone, const QDateTime& now) const;
    /// Whether the code is the phone's and has not expired. The last of the wrong tries voids the code.
    bool test(Database& db, const QString& phone, const QString& code, const QDateTime& now) const;
    /// Marks the phone's code as passed by one client, and answers the token that this client alone holds.
    QByteArray pass(Database& db, const QString& phone, const QDateTime& now) const;
    /// Whether the client that holds the token passed the test of the phone's code, a short while ago.
    bool hasPassedTest(Database& db, const QString& phone, const QByteArray& token,
                       const QDateTime& now) const;
    /// A code serves one registration or one reset.
    void useUp(Database& db, const QString& phone) const;
    /// The header that hands the token to the client.
    static QByteArray cookieFor(const QByteArray& token);
    /// The hash under which the token of a test passed a short while ago is kept, whichever phone it was for;
    /// the empty text for any other token.
    static QString livePassHash(Database& db, const QByteArray& token, const QDateTime& now);

private:
    SmsSink sink_;
};

}  // namespace standin

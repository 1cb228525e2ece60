#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include "server/options.h"

namespace standin {

/// The verification codes that are out, one for each phone. They are kept in memory only.
class SmsCodes {
public:
    static constexpr int kLifetimeSeconds = 10 * 60;
    /// How long a passed test leaves for filling in the rest of the registration.
    static constexpr int kRegistrationSeconds = 60 * 60;
    static constexpr int kMostWrongTries = 5;

    explicit SmsCodes(SmsSink sink);

    /// Sends a new code, which replaces the phone's former one.
    void send(const QString& phone, const QDateTime& now);
    /// Whether the code is the phone's, has not expired and has not been guessed at too often.
    bool test(const QString& phone, const QString& code, const QDateTime& now);
    bool hasPassedTest(const QString& phone, const QDateTime& now) const;
    /// A code serves one registration or one reset.
    void useUp(const QString& phone);

private:
    struct Sent {
        QString code;
        QDateTime expires;
        int wrongTries = 0;
        QDateTime passedAt;
    };

    SmsSink sink_;
    QHash<QString, Sent> sent_;
};

}  // namespace standin

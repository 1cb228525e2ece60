#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include "server/options.h"

namespace standin {

/// The verification codes that are out, one for each phone, and what each phone has been sent and tried of
/// late. They are kept in memory only.
class SmsCodes {
public:
    static constexpr int kLifetimeSeconds = 10 * 60;
    /// How long a passed test leaves for filling in the rest of the registration.
    static constexpr int kRegistrationSeconds = 60 * 60;
    /// Wrong tries count for the phone, whichever of its codes they were meant for, over this long.
    static constexpr int kTryWindowSeconds = 60 * 60;
    static constexpr int kMostWrongTries = 10;
    /// A phone is sent one code in this long, and so many a day.
    static constexpr int kResendSeconds = 60;
    static constexpr int kMostSendsPerDay = 10;

    explicit SmsCodes(SmsSink sink);

    /// Sends a new code, which replaces the phone's former one. Answers false, sending none, when the phone
    /// has had its codes for the minute or the day.
    bool send(const QString& phone, const QDateTime& now);
    /// Whether the code is the phone's and has not expired. Once the phone has had its wrong tries for the
    /// window, every code is refused until the oldest of them leaves it.
    bool test(const QString& phone, const QString& code, const QDateTime& now);
    bool hasPassedTest(const QString& phone, const QDateTime& now) const;
    /// A code serves one registration or one reset.
    void useUp(const QString& phone);

private:
    struct Phone {
        QString code;
        QDateTime expires;
        QDateTime passedAt;
        /// Within their windows, oldest first.
        QList<QDateTime> wrongTries;
        QList<QDateTime> sends;
    };

    /// Forgets the phones that have nothing within a window any more, once there are twice as many as after
    /// the last time.
    void forgetOld(const QDateTime& now);

    SmsSink sink_;
    QHash<QString, Phone> phones_;
    qsizetype sizeAfterForgetting_ = 0;
};

}  // namespace standin

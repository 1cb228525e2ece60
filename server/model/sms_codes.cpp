#include "server/model/sms_codes.h"

#include "server/model/secrets.h"

namespace standin {
namespace {

constexpr int kCodeLength = 6;
constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr qsizetype kPhonesBeforeForgetting = 1024;

/// Drops the moments that lie a window or longer before now.
void keepWithin(QList<QDateTime>& moments, const QDateTime& now, int windowSeconds) {
    const QDateTime start = now.addSecs(-windowSeconds);
    moments.removeIf([&](const QDateTime& moment) { return moment <= start; });
}

}  // namespace

SmsCodes::SmsCodes(SmsSink sink) : sink_(std::move(sink)) {}

bool SmsCodes::send(const QString& phone, const QDateTime& now) {
    forgetOld(now);
    Phone& sent = phones_[phone];
    keepWithin(sent.sends, now, kSecondsPerDay);
    if (sent.sends.size() >= kMostSendsPerDay ||
        (!sent.sends.isEmpty() && sent.sends.last().secsTo(now) < kResendSeconds)) {
        return false;
    }
    sent.sends.append(now);
    sent.code = randomText(kCodeLength, u"0123456789");
    sent.expires = now.addSecs(kLifetimeSeconds);
    sent.passedAt = {};
    if (sink_) sink_(phone, sent.code);
    return true;
}

bool SmsCodes::test(const QString& phone, const QString& code, const QDateTime& now) {
    const auto sent = phones_.find(phone);
    if (sent == phones_.end() || sent->code.isEmpty()) return false;
    keepWithin(sent->wrongTries, now, kTryWindowSeconds);
    if (now > sent->expires || sent->wrongTries.size() >= kMostWrongTries) return false;
    if (!isSameSecret(code.toUtf8(), sent->code.toUtf8())) {
        sent->wrongTries.append(now);
        return false;
    }
    sent->passedAt = now;
    return true;
}

bool SmsCodes::hasPassedTest(const QString& phone, const QDateTime& now) const {
    const QDateTime passedAt = phones_.value(phone).passedAt;
    return passedAt.isValid() && passedAt.secsTo(now) <= kRegistrationSeconds;
}

void SmsCodes::useUp(const QString& phone) {
    if (const auto sent = phones_.find(phone); sent != phones_.end()) {
        sent->code.clear();
        sent->passedAt = {};
    }
}

void SmsCodes::forgetOld(const QDateTime& now) {
    if (phones_.size() < std::max(kPhonesBeforeForgetting, 2 * sizeAfterForgetting_)) return;
    phones_.removeIf([&](QHash<QString, Phone>::iterator entry) {
        keepWithin(entry->sends, now, kSecondsPerDay);
        keepWithin(entry->wrongTries, now, kTryWindowSeconds);
        return entry->sends.isEmpty() && entry->wrongTries.isEmpty() && now > entry->expires &&
               !hasPassedTest(entry.key(), now);
    });
    sizeAfterForgetting_ = phones_.size();
}

}  // namespace standin

#include "server/model/sms_codes.h"

#include "server/model/secrets.h"

namespace standin {
namespace {

constexpr int kCodeLength = 6;

}  // namespace

SmsCodes::SmsCodes(SmsSink sink) : sink_(std::move(sink)) {}

void SmsCodes::send(const QString& phone, const QDateTime& now) {
    const QString code = randomText(kCodeLength, u"0123456789");
    sent_[phone] = {code, now.addSecs(kLifetimeSeconds)};
    if (sink_) sink_(phone, code);
}

bool SmsCodes::test(const QString& phone, const QString& code, const QDateTime& now) {
    const auto sent = sent_.find(phone);
    if (sent == sent_.end() || now > sent->expires || sent->wrongTries >= kMostWrongTries) return false;
    if (!isSameSecret(code.toUtf8(), sent->code.toUtf8())) {
        ++sent->wrongTries;
        return false;
    }
    sent->passedAt = now;
    return true;
}

bool SmsCodes::hasPassedTest(const QString& phone, const QDateTime& now) const {
    const QDateTime passedAt = sent_.value(phone).passedAt;
    return passedAt.isValid() && passedAt.secsTo(now) <= kRegistrationSeconds;
}

void SmsCodes::useUp(const QString& phone) {
    sent_.remove(phone);
}

}  // namespace standin

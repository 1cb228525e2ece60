#include "server/model/sessions.h"

#include "server/model/secrets.h"

namespace standin {
namespace {

constexpr int kIdLength = 32;

}  // namespace

QByteArray Sessions::start(int userId) {
    const QByteArray id = randomText(kIdLength).toLatin1();
    const std::lock_guard lock(mutex_);
    QList<QByteArray>& held = ofUser_[userId];
    if (held.size() >= kMostPerUser) users_.remove(held.takeFirst());
    held.append(id);
    users_.insert(id, userId);
    return id;
}

void Sessions::endOthersOf(int userId, const QByteArray& keptId) {
    const std::lock_guard lock(mutex_);
    QList<QByteArray>& held = ofUser_[userId];
    held.removeIf([&](const QByteArray& id) { return id != keptId && users_.remove(id); });
}

int Sessions::userOf(const QByteArray& id) const {
    const std::lock_guard lock(mutex_);
    return users_.value(id);
}

QByteArray Sessions::cookieFor(const QByteArray& id) {
    return QByteArray(kCookie) + '=' + id + "; Path=/; HttpOnly; SameSite=Strict";
}

}  // namespace standin

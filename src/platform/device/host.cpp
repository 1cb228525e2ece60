#include "platform/device/host.h"

#include "platform/device/clock.h"
#include "platform/value/object.h"

namespace platform {
namespace {

Host* currentHost = nullptr;

}  // namespace

Host::Host() {
    if (currentHost) throw Error("there is already a host");
    currentHost = this;
}

Host::~Host() {
    currentHost = nullptr;
}

bool Host::exists() {
    return currentHost != nullptr;
}

Host& Host::current() {
    if (!currentHost) throw Error("there is no host");
    return *currentHost;
}

double nowMs() {
    return Host::current().clock().now();
}

QDateTime now() {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(nowMs()));
}

}  // namespace platform

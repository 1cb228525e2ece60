#include <mutex>

#include "platform/amf3/amf3.h"

namespace platform::amf3 {
namespace {

std::mutex aliasMutex;
QString alias;

}  // namespace

void registerListAlias(const QString& name) {
    const std::lock_guard lock(aliasMutex);
    alias = name;
}

QString listAlias() {
    const std::lock_guard lock(aliasMutex);
    return alias;
}

}  // namespace platform::amf3

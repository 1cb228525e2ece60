/*
 * Saves and loads records under a key made of a class path and a name. The variants that take a
 * `ClassInfo` only look up its path and pass on to the others.
 */
#include "framework/tools/cache.h"

#include "framework/reflect/class_info.h"
#include "platform/device/host.h"
#include "platform/storage/record_store.h"

namespace kelo {
namespace {

// Made for each call, so it works on the files of the host that is current then.
platform::RecordStore stores() {
    return platform::RecordStore(platform::Host::current().files());
}

QString storeName(const QString& classPath, const QString& name) {
    // The class path in front keeps equal names of different classes apart.
    return classPath + '/' + name;
}

}  // namespace

bool Cache::addCache(const QString& classPath, const QString& name, const Value& data) {
    return stores().write(storeName(classPath, name), data.toRecord());
}

bool Cache::addCache2(const ClassInfo& type, const QString& name, const Value& data) {
    return addCache(type.path(), name, data);
}

Record Cache::getCache(const QString& classPath, const QString& name) {
    return stores().read(storeName(classPath, name));
}

Record Cache::getCache2(const ClassInfo& type, const QString& name) {
    return getCache(type.path(), name);
}

}  // namespace kelo

#pragma once

#include <QString>

#include "framework/types.h"

namespace kelo {

class ClassInfo;

/// Small named records that stay on the phone between runs, such as the login and the dictionaries.
class Cache {
public:
    /// Replaces the store's whole content by the members of `data`; null empties it. When the device refuses,
    /// the answer is false and the old content stays.
    static bool addCache(const QString& classPath, const QString& name, const Value& data);
    static bool addCache2(const ClassInfo& type, const QString& name, const Value& data);
    /// A copy of the caller's own, empty when nothing is stored.
    static Record getCache(const QString& classPath, const QString& name);
    static Record getCache2(const ClassInfo& type, const QString& name);
};

}  // namespace kelo

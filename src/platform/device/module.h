#pragma once

#include <QString>

namespace platform {

/// Loads the module `file` from `folder`, for good, and answers its function `entry`, or null, which the
/// log tells. A module holds a part of the platform whose libraries would slow every start, and uses
/// nothing of the rest but interfaces.
void* loadModuleFunction(const QString& folder, const char* file, const char* entry);

/// The instance that the module's function `entry` answers, or null.
template <class Interface>
Interface* loadModule(const QString& folder, const char* file, const char* entry) {
    const auto instance = reinterpret_cast<Interface* (*)()>(loadModuleFunction(folder, file, entry));
    return instance ? instance() : nullptr;
}

}  // namespace platform

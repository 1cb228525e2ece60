#include "platform/device/module.h"

#include <dlfcn.h>

#include <QDebug>

namespace platform {

void* loadModuleFunction(const QString& folder, const char* file, const char* entry) {
    const QByteArray path = (folder + '/' + file).toLocal8Bit();
    // Never unloaded: what it made may live until the program ends.
    void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    void* function = module ? dlsym(module, entry) : nullptr;
    if (!function) qWarning().noquote() << "Cannot load a part of the app:" << dlerror();
    return function;
}

}  // namespace platform

#include "platform/media/multimedia.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDebug>

namespace platform {

Multimedia* Multimedia::load() {
    static Multimedia* const loaded = loadFrom(QCoreApplication::applicationDirPath());
    return loaded;
}

Multimedia* Multimedia::loadFrom(const QString& folder) {
    const QByteArray path = (folder + "/" YUMODO_MULTIMEDIA_MODULE).toLocal8Bit();
    // Never unloaded: what it made may live until the program ends.
    void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    const auto instance =
        module ? reinterpret_cast<decltype(&yumodoMultimedia)>(dlsym(module, "yumodoMultimedia")) : nullptr;
    if (!instance) {
        qWarning().noquote() << "No camera and no video:" << dlerror();
        return nullptr;
    }
    return instance();
}

}  // namespace platform

/*
 * Finds the camera module in the program's own folder.
 */
#include "platform/media/multimedia.h"

#include <QCoreApplication>

#include "platform/device/module.h"

namespace platform {

Multimedia* Multimedia::load() {
    // A null result is kept too, so a failed load is not tried again.
    static Multimedia* const loaded = loadFrom(QCoreApplication::applicationDirPath());
    return loaded;
}

Multimedia* Multimedia::loadFrom(const QString& folder) {
    return loadModule<Multimedia>(folder, YUMODO_MULTIMEDIA_MODULE, "yumodoMultimedia");
}

}  // namespace platform

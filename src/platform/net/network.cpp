/*
 * Loads the network module from the program's own folder once and keeps the result, so a failure
 * is not retried.
 */
#include "platform/net/network.h"

#include <QCoreApplication>

#include "platform/device/module.h"

namespace platform {

Network* Network::load() {
    static Network* const loaded = loadFrom(QCoreApplication::applicationDirPath());
    return loaded;
}

Network* Network::loadFrom(const QString& folder) {
    return loadModule<Network>(folder, YUMODO_NETWORK_MODULE, "yumodoNetwork");
}

}  // namespace platform

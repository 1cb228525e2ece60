/*
 * Opens the device's photo library and passes its answer on as one call of `select` or `cancel`.
 */
#include "framework/tools/media_lib.h"

#include <utility>

#include "platform/device/host.h"
#include "platform/media/photo_library.h"

namespace kelo {

bool MediaLib::supportsBrowseForImage() {
    return platform::Host::current().photoLibrary().isAvailable();
}

void MediaLib::browseForImage(QSize largest) {
    platform::Host::current().photoLibrary().browse(
        largest, [self = Ref<MediaLib>(*this)](platform::MediaItem* item) { self->report(item); });
}

void MediaLib::report(platform::MediaItem* item) {
    // The flag is set before the callback runs, so a further answer is dropped even during that
    // call.
    if (std::exchange(reported_, true)) return;
    (item ? select : cancel).call({*this, create<MediaEvent>(item)});
}

}  // namespace kelo

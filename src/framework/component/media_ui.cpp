#include "framework/component/media_ui.h"

#include <utility>

#include "platform/device/host.h"
#include "platform/media/camera.h"

namespace kelo {

bool MediaUI::isSupported() {
    return platform::Host::current().camera().isAvailable();
}

void MediaUI::launch() {
    platform::Host::current().camera().capture([self = Ref<MediaUI>(*this)](platform::MediaItem* item) {
        if (std::exchange(self->reported_, true)) return;
        (item ? self->complete : self->cancel).call({*self, create<MediaEvent>(item)});
    });
}

}  // namespace kelo

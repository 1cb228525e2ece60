#pragma once

#include "framework/types.h"
#include "platform/media/media_item.h"

namespace kelo {

/// How a visit to the photo library or the camera ended.
class MediaEvent : public platform::Object {
public:
    explicit MediaEvent(platform::MediaItem* item) : item_(item) {}

    /// The picture, still to be decoded; null when there is none.
    platform::MediaItem* data() const { return item_.get(); }

private:
    Ref<platform::MediaItem> item_;
};

}  // namespace kelo

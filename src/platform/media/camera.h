#pragma once

#include "platform/media/media_item.h"

namespace platform {

/// The device's camera, for still pictures.
class Camera {
public:
    virtual ~Camera() = default;

    virtual bool isAvailable() const = 0;
    /// Shows the viewfinder and lets the user take one picture.
    virtual void capture(MediaCallback done) = 0;
};

}  // namespace platform

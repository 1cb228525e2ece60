#pragma once

#include <QSize>

#include "platform/media/media_item.h"

namespace platform {

/// The pictures on the device.
class PhotoLibrary {
public:
    virtual ~PhotoLibrary() = default;

    virtual bool isAvailable() const = 0;
    /// Lets the user choose one. A valid `largest` is the size that the caller needs at most; a library may
    /// deliver more.
    virtual void browse(QSize largest, MediaCallback done) = 0;
};

}  // namespace platform

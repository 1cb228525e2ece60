#pragma once

#include "framework/tools/media_event.h"
#include "framework/types.h"

namespace kelo {

/// One use of the camera. It keeps itself alive until it has reported, which it does at most once.
class MediaUI : public platform::Object {
public:
    static bool isSupported();

    /// Opens the camera for a still picture.
    void launch();

    /// Both receive the `MediaUI` and the `MediaEvent`, in a later turn. A camera that fails cancels.
    Function complete;
    Function cancel;

private:
    bool reported_ = false;
};

}  // namespace kelo

#pragma once

#include "platform/media/camera.h"
#include "platform/media/picture_dialog.h"

namespace platform {

/// The computer's default camera, behind a viewfinder with a shutter button.
class DesktopCamera : public Camera {
public:
    explicit DesktopCamera(Tasks& tasks) : tasks_(tasks), dialog_(tasks) {}

    bool isAvailable() const override;
    void capture(MediaCallback done) override;

private:
    Tasks& tasks_;
    PictureDialog dialog_;
};

}  // namespace platform

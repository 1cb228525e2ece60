#pragma once

#include "platform/media/photo_library.h"
#include "platform/media/picture_dialog.h"

namespace platform {

/// A file dialog that opens in the user's pictures.
class DesktopPhotoLibrary : public PhotoLibrary {
public:
    explicit DesktopPhotoLibrary(Tasks& tasks) : dialog_(tasks) {}

    bool isAvailable() const override { return true; }
    void browse(QSize largest, MediaCallback done) override;

private:
    PictureDialog dialog_;
};

}  // namespace platform

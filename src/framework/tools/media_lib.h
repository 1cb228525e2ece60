#pragma once

#include <QSize>

#include "framework/tools/media_event.h"
#include "framework/types.h"

namespace kelo {

/// One visit to the photo library. It keeps itself alive until it has reported, which it does at most once.
class MediaLib : public platform::Object {
public:
    static bool supportsBrowseForImage();

    /// `largest`, when given, is the size that the caller needs at most.
    void browseForImage(QSize largest = {});

    /// Both receive the `MediaLib` and the `MediaEvent`, in a later turn. A library that fails cancels.
    Function select;
    Function cancel;

private:
    void report(platform::MediaItem* item);

    bool reported_ = false;
};

}  // namespace kelo

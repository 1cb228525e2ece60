#pragma once

#include <QByteArray>
#include <functional>
#include <utility>

#include "platform/value/object.h"

namespace platform {

/// A picture that the user has chosen or taken, not decoded yet. In a `Value` it travels as
/// `Value::owning(item)`.
class MediaItem : public Object {
public:
    explicit MediaItem(QByteArray bytes) : bytes_(std::move(bytes)) {}

    /// As the library or the camera delivered them, for `decodePicture`. They need not be a picture at all.
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

/// Runs once, in a later turn: with the picture, or with null when the user cancelled or the device failed.
using MediaCallback = std::function<void(MediaItem* item)>;

}  // namespace platform

#pragma once

#include <QImage>

#include "platform/value/value.h"

namespace platform {

/// Decoded pixels in a form that a `Value` can carry.
class BitmapData : public Object {
public:
    explicit BitmapData(QImage image) : image_(std::move(image)) {}

    static Value wrap(QImage image) { return Value::owning(create<BitmapData>(std::move(image))); }

    const QImage& image() const { return image_; }

private:
    QImage image_;
};

}  // namespace platform

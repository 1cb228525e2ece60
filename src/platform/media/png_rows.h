#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

/// The rows of a PNG as far as its bytes go, the others transparent: for a file cut short, which Qt's reader
/// refuses whole. Of an interlaced PNG, the passes that came, each pixel spread over the block it stands for.
/// A null image when not one row came, when the bytes are no PNG or the picture is too large.
QImage readPngRows(const QByteArray& bytes);

}  // namespace platform

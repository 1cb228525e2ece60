#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

/// The rows of a PNG as far as its bytes go, the others transparent: for a file cut short, which Qt's reader
/// refuses whole, or one too large for Qt's reader, which holds the whole picture. Of an interlaced PNG, the
/// passes that came, each pixel spread over the block it stands for.
///
/// Straight at `shown` pixels when that is smaller, each the mean of the pixels it stands for, so that only
/// those and a row are held; an interlaced PNG, whose passes each add to every row, is held whole first. A
/// null image when not one row came, when the bytes are no PNG, or when the picture is too large or, being
/// interlaced, would hold more than `kMostDecodingBytes` beyond what it shows.
QImage readPngRows(const QByteArray& bytes, QSize shown = {});

}  // namespace platform

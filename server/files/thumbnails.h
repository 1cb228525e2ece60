#pragma once

#include <QByteArray>
#include <QSize>
#include <chrono>

#include "server/files/gate.h"
#include "server/http/message.h"

namespace standin {

/// Cuts thumbnails out of stored pictures, as the image-view query of the picture store asks. A picture's
/// size is read before it is decoded, and the pictures under way together may take only so much memory, so
/// that a small file of a vast picture costs no more than a bounded part of it, however often it is asked
/// for.
class Thumbnails {
public:
    /// The most pixels decoded for a thumbnail: a phone photo of 48 megapixels, with room to spare.
    static constexpr qint64 kLargestPicture = 50'000'000;
    /// What the thumbnails under way may take together, their decoded pictures included: room for one picture
    /// as large as the image reader decodes whole (128 MiB by default) and one thumbnail of the largest size.
    static constexpr qint64 kMemory = qint64{192} * 1024 * 1024;
    static constexpr int kMostAtOnce = 4;
    /// How long a thumbnail waits for the others to leave it room. Each connection holds a thread while it
    /// waits, and the thumbnails of one vast picture, asked for over and over, would otherwise queue up until
    /// every connection waited behind them.
    static constexpr std::chrono::seconds kLongestWait{2};

    /// The largest middle part of the picture that has the proportions of the size, scaled to the size or,
    /// for a smaller picture, to the largest size of those proportions that it holds. Waits while the others
    /// under way leave too little memory, and is refused once that takes too long.
    HttpResponse make(const QByteArray& picture, QSize size);

private:
    Gate gate_{kMostAtOnce, kMemory, kLongestWait};
};

}  // namespace standin

#pragma once

#include <QByteArray>
#include <QSize>
#include <chrono>

#include "server/files/gate.h"
#include "server/files/thumbnailer.h"
#include "server/http/message.h"

namespace standin {

/// Cuts thumbnails out of stored pictures, as the image-view query of the picture store asks. A picture's
/// bytes are looked at before any decoder sees them, for its true size and for what decoding it will cost,
/// and the pictures under way together may take only so much memory, so that a small file of a vast picture
/// costs no more than a bounded part of it, however often it is asked for. Each thumbnail is made in a
/// process of its own, which may take no more than its part.
class Thumbnails {
public:
    /// The most pixels decoded for a thumbnail: a phone photo of 48 megapixels, with room to spare.
    static constexpr qint64 kLargestPicture = 50'000'000;
    /// What the thumbnails under way may take together, their decoded pictures included: room for one picture
    /// as large as the image reader decodes whole (128 MiB by default) and one thumbnail of the largest size.
    static constexpr qint64 kBudget = qint64{192} * 1024 * 1024;
    static constexpr int kMostAtOnce = 4;
    /// Kept for the thumbnails of photos as a phone takes them, so that pictures that each take most of the
    /// memory make the others wait no longer than they may.
    static constexpr qint64 kReserve = qint64{12} * 1024 * 1024;
    /// How long a thumbnail waits for the others to leave it room. Each connection holds a thread while it
    /// waits, and the thumbnails of one vast picture, asked for over and over, would otherwise queue up until
    /// every connection waited behind them.
    static constexpr std::chrono::seconds kLongestWait{2};
    /// Of processor time for one thumbnail: a picture of 50 megapixels takes a fraction of it.
    static constexpr int kProcessorSeconds = 2;

    Thumbnails() = default;
    explicit Thumbnails(Thumbnailer thumbnailer) : thumbnailer_(std::move(thumbnailer)) {}

    /// The largest middle part of the picture that has the proportions of the size, scaled to the size or,
    /// for a smaller picture, to the largest size of those proportions that it holds. Waits while the others
    /// under way leave too little memory, and is refused once that takes too long. Given up when
    /// `isAbandoned` tells that the client has gone.
    HttpResponse make(const QByteArray& picture, QSize size, const Thumbnailer::Abandoned& isAbandoned = {});

private:
    Thumbnailer thumbnailer_;
    Gate gate_{kMostAtOnce, kBudget, kLongestWait, kReserve};
};

}  // namespace standin

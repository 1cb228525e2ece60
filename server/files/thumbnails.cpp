#include "server/files/thumbnails.h"

#include "platform/picture/picture_look.h"
#include "server/files/server_files.h"

namespace standin {
namespace {

/// Of a picture as it is scaled.
constexpr qint64 kBytesPerPixel = 4;

qint64 area(QSize size) {
    return qint64{size.width()} * size.height();
}

/// The largest middle part of a picture of that size that has the proportions of `thumbnail`.
QRect middlePart(QSize picture, QSize thumbnail) {
    const QSize part = thumbnail.scaled(picture, Qt::KeepAspectRatio).expandedTo({1, 1});
    return {QPoint((picture.width() - part.width()) / 2, (picture.height() - part.height()) / 2), part};
}

/// Whether a picture that is decoded whole comes out in a format that is scaled as it is, without a copy of
/// the part in another one first: the 8 bits of three channels, without transparency.
bool isScaledAsDecoded(const platform::PictureFacts& facts) {
    return (facts.format == "png" || facts.format == "bmp") && facts.components == 3 && facts.bitDepth == 8;
}

/// The bytes that making the thumbnail takes at most, beside the picture's file.
qint64 costOf(const platform::PictureFacts& facts, QRect part, QSize thumbnail) {
    if (facts.format == "jpeg") {
        // Its reader decodes the part at the fraction of the size that the thumbnail is cut at.
        const QSize wholeAtScale(
            static_cast<int>(qint64{facts.size.width()} * thumbnail.width() / part.width()),
            static_cast<int>(qint64{facts.size.height()} * thumbnail.height() / part.height()));
        return platform::decodingCost(facts, wholeAtScale.expandedTo(thumbnail));
    }
    // The others decode the picture whole, and scaling may take the part over into another format first.
    return platform::decodingCost(facts, thumbnail) +
           (isScaledAsDecoded(facts) ? 0 : area(part.size()) * kBytesPerPixel);
}

}  // namespace

HttpResponse Thumbnails::make(const QByteArray& picture, QSize size,
                              const Thumbnailer::Abandoned& isAbandoned) {
    // What a reader would unpack of the picture's texts and profile has no place in a thumbnail, nor what
    // follows its rows, which the reader would unpack for as long as it goes on.
    const QByteArray pixels = platform::withoutPngTrailingData(platform::withoutPngExtras(picture));
    const platform::PictureFacts facts = platform::lookAtPicture(pixels);
    if (!facts.decodable()) return {kBadRequest};
    if (area(facts.size) > kLargestPicture) return {kPayloadTooLarge};

    const QSize thumbnail = size.boundedTo(facts.size) == size
                                ? size
                                : size.scaled(facts.size, Qt::KeepAspectRatio).expandedTo({1, 1});
    const QRect part = middlePart(facts.size, thumbnail);
    // The process holds the file too.
    const qint64 cost = costOf(facts, part, thumbnail) + pixels.size();
    if (cost > gate_.largest()) return {kPayloadTooLarge};

    const Gate::Pass pass(gate_, cost);
    if (!pass.isAdmitted()) return {kUnavailable};
    const QByteArray made = thumbnailer_.make(
        {facts.format, pixels, part, thumbnail, {cost + Thumbnailer::kOwnMemory, kProcessorSeconds}},
        isAbandoned);
    return made.isEmpty() ? HttpResponse{kBadRequest} : fileResponse(made);
}

}  // namespace standin

// Feeds arbitrary bytes to the look at a picture. Whatever it makes of them, the cost of decoding a picture
// that may be decoded covers at least the pixels shown, and a PNG cleaned once stays as it is.

#include <cstdint>
#include <cstdlib>

#include "platform/picture/picture_look.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const platform::PictureFacts facts = platform::lookAtPicture(bytes);
    if (facts.decodable()) {
        const QSize shown = facts.size.scaled(200, 200, Qt::KeepAspectRatio).expandedTo({1, 1});
        if (platform::decodingCost(facts, shown) < platform::shownBytes(shown)) std::abort();
        if (facts.format == "jpeg" && facts.scans > platform::kMostJpegScans) std::abort();
    }
    const QByteArray clean = platform::withoutPngExtras(bytes);
    if (clean.size() > bytes.size() || platform::withoutPngExtras(clean) != clean) std::abort();
    return 0;
}

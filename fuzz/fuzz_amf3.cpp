// Feeds arbitrary bytes to the AMF3 reader. Whatever it accepts must write out and read back to the same
// bytes.

#include <cstdint>
#include <cstdlib>

#include "platform/amf3/amf3.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool aliased =
        (platform::amf3::registerListAlias("flex.messaging.io.ArrayCollection"), true);
    (void)aliased;
    const auto value =
        platform::amf3::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!value) return 0;
    const QByteArray written = platform::amf3::encode(*value);
    const auto reread = platform::amf3::decode(written);
    if (!reread || platform::amf3::encode(*reread) != written) std::abort();
    return 0;
}

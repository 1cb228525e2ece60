// Feeds arbitrary text to the markup reader. Its runs must cover the text without gaps, and any text,
// escaped, must read back as itself.

#include <cstdint>
#include <cstdlib>

#include "platform/text/markup.h"

namespace {

void checkRuns(const platform::StyledText& styled) {
    int reached = 0;
    for (const platform::StyledText::Run& run : styled.runs()) {
        if (run.begin != reached || run.end <= run.begin) std::abort();
        reached = run.end;
    }
    if (reached != styled.length()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    checkRuns(platform::readMarkup(text));
    const platform::StyledText plain = platform::readMarkup(platform::escapeMarkup(text));
    checkRuns(plain);
    if (plain.text() != text) std::abort();
    return 0;
}

#include "server/demo/rich_text.h"

#include "server/files/demo_files.h"

namespace standin::demo {
namespace {

constexpr int kTextColor = 0x555555;
constexpr int kHeadingColor = 0x17B3ED;
/// In units of a screen 320 wide.
constexpr int kHeadingSize = 14;

Record leadingRun(const QString& text, const Record& format) {
    return {{"beginIndex", 0}, {"endIndex", text.size()}, {"textFormat", format}};
}

}  // namespace

RichText& RichText::section(const QString& heading, const QString& text) {
    const QString whole = heading + '\n' + text;
    // Where runs overlap, the later one wins.
    const Array runs{leadingRun(whole, {{"color", kTextColor}}),
                     leadingRun(heading, {{"color", kHeadingColor}, {"size", kHeadingSize}, {"bold", true}})};
    blocks_.append(Array{"text", List(runs), whole});
    return *this;
}

RichText& RichText::picture(const QString& name) {
    blocks_.append(Array{"img", "center", fileId(name)});
    return *this;
}

RichText& RichText::video(const QString& name) {
    blocks_.append(Array{"video", fileId(name)});
    return *this;
}

}  // namespace standin::demo

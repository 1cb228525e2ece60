#include "platform/text/text_format.h"

namespace platform {

TextAlign textAlignFromName(QStringView name) {
    if (name == u"center") return TextAlign::Center;
    return name == u"right" ? TextAlign::Right : TextAlign::Left;
}

QString textAlignName(TextAlign align) {
    if (align == TextAlign::Center) return "center";
    return align == TextAlign::Right ? "right" : "left";
}

const TextFormat& TextFormat::standard() {
    static const TextFormat format{.font = QString(),
                                   .size = 12,
                                   .color = 0x000000,
                                   .bold = false,
                                   .italic = false,
                                   .underline = false,
                                   .align = TextAlign::Left,
                                   .leading = 0,
                                   .leftMargin = 0,
                                   .rightMargin = 0};
    return format;
}

TextFormat TextFormat::merged(const TextFormat& overrides) const {
    const auto pick = [&](auto member) { return overrides.*member ? overrides.*member : this->*member; };
    return {.font = pick(&TextFormat::font),
            .size = pick(&TextFormat::size),
            .color = pick(&TextFormat::color),
            .bold = pick(&TextFormat::bold),
            .italic = pick(&TextFormat::italic),
            .underline = pick(&TextFormat::underline),
            .align = pick(&TextFormat::align),
            .leading = pick(&TextFormat::leading),
            .leftMargin = pick(&TextFormat::leftMargin),
            .rightMargin = pick(&TextFormat::rightMargin)};
}

}  // namespace platform

/*
 * Turns label markup into styled text in one forward pass, and escapes plain text for use in
 * markup. The reader cuts the input at the tags that `tagLength` finds, and appends the text
 * between them in the format that the open tags add up to. That state is a stack of font formats
 * and three depth counters. Entities are decoded only after the tags are cut out, so "&lt;b&gt;"
 * shows as "<b>" and formats nothing.
 */
#include "platform/text/markup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct Entity {
    QStringView name;
    char16_t character;
};

constexpr std::array<Entity, 6> kEntities{
    {{u"lt", u'<'}, {u"gt", u'>'}, {u"amp", u'&'}, {u"quot", u'"'}, {u"apos", u'\''}, {u"nbsp", u'\u00A0'}}};
// Counts the "&" and the ";" too. The bound keeps a text of many "&" without a ";" from being
// searched to its end for each one.
constexpr qsizetype kLongestEntity = 12;
constexpr qsizetype kLongestFontName = 128;
constexpr std::uint32_t kColorMask = 0xFFFFFF;

// Named entities match in exact case. Digits that do not parse come out of `toUInt` as 0 and are
// refused with it, as are surrogates and codes past the end of Unicode. "#x41" in base 16 and
// "#65" in base 10 both give "A".
std::optional<char32_t> entityCharacter(QStringView name) {
    if (!name.startsWith(u'#')) {
        const auto* entity = std::ranges::find(kEntities, name, &Entity::name);
        if (entity == kEntities.end()) return std::nullopt;
        return entity->character;
    }
    const bool isHex = name.startsWith(u"#x", Qt::CaseInsensitive);
    const char32_t code = isHex ? name.sliced(2).toUInt(nullptr, 16) : name.sliced(1).toUInt();
    if (code == 0 || code > QChar::LastValidCodePoint || QChar::isSurrogate(code)) return std::nullopt;
    return code;
}

QString decodeEntities(QStringView text) {
    QString decoded;
    for (qsizetype index = 0; index < text.size(); ++index) {
        // In "&lt;" the ";" is 3 units on: the name is the 2 units between, and skipping 3 leaves
        // the loop's own step to pass the ";". Decoded characters are not looked at again, so
        // "&amp;lt;" gives "&lt;".
        const qsizetype length = text[index] == u'&' ? text.mid(index, kLongestEntity).indexOf(u';') : -1;
        const auto character =
            length > 1 ? entityCharacter(text.sliced(index + 1, length - 1)) : std::nullopt;
        if (character) {
            decoded += QStringView(QChar::fromUcs4(*character));
            index += length;
        } else {
            decoded += text[index];
        }
    }
    return decoded;
}

/// Removes from `text` its beginning up to the first character that `stops`, and returns it.
template <class Predicate>
QStringView takeUntil(QStringView& text, Predicate stops) {
    const QStringView taken = text.first(std::ranges::find_if(text, stops) - text.begin());
    text = text.sliced(taken.size());
    return taken;
}

void skipBlanks(QStringView& text) {
    takeUntil(text, [](QChar character) { return !character.isSpace(); });
}

QStringView takeName(QStringView& text) {
    return takeUntil(text, [](QChar character) { return !character.isLetterOrNumber(); });
}

QStringView takeAttributeValue(QStringView& text) {
    skipBlanks(text);
    if (!text.startsWith(u'\'') && !text.startsWith(u'"')) {
        return takeUntil(text, [](QChar character) { return character.isSpace(); });
    }
    const QChar quote = text.front();
    text = text.sliced(1);
    // The closing quote stays in `text`, and the caller's search for the next letter passes over
    // it. Without a closing quote the value runs to the end.
    return takeUntil(text, [quote](QChar character) { return character == quote; });
}

bool isNamed(QStringView name, QStringView wanted) {
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

void readFontAttribute(QStringView name, QStringView value, TextFormat& format) {
    if (isNamed(name, u"face")) {
        format.font = decodeEntities(value.left(kLongestFontName));
    } else if (isNamed(name, u"size")) {
        const double size = value.toDouble();
        if (std::isfinite(size) && size > 0) format.size = size;
    } else if (isNamed(name, u"color") && value.startsWith(u'#')) {
        bool isNumber = false;
        const std::uint32_t color = value.sliced(1).toUInt(&isNumber, 16);
        // Digits above the lowest six fall away: "#80FF0000" gives 0xFF0000. A value too large for
        // 32 bits does not parse and sets nothing.
        if (isNumber) format.color = color & kColorMask;
    }
}

TextFormat readFontAttributes(QStringView attributes) {
    TextFormat format;
    while (!attributes.isEmpty()) {
        // Each round either empties the attributes or takes at least one letter as a name, so the
        // loop ends even when no "=" follows.
        takeUntil(attributes, [](QChar character) { return character.isLetter(); });
        const QStringView name = takeName(attributes);
        skipBlanks(attributes);
        if (!attributes.startsWith(u'=')) continue;
        attributes = attributes.sliced(1);
        readFontAttribute(name, takeAttributeValue(attributes), format);
    }
    return format;
}

/// The length of the tag that `markup` begins with, or 0. The search stops at the next "<", so no
/// character is looked at for more than one tag.
qsizetype tagLength(QStringView markup) {
    if (!markup.startsWith(u'<')) return 0;
    QStringView rest = markup.sliced(markup.startsWith(u"</") ? 2 : 1);
    if (rest.isEmpty() || rest.front().toLatin1() == 0 || !rest.front().isLetter()) return 0;
    takeUntil(rest, [](QChar character) { return character == u'<' || character == u'>'; });
    // For "<b>" the rest is ">", which makes 3 - 1 + 1 = 3: the tag with both its brackets.
    return rest.startsWith(u'>') ? markup.size() - rest.size() + 1 : 0;
}

/// Each kind of tag nests on its own, so tags that overlap or are never closed do no harm.
class MarkupReader {
public:
    StyledText read(QStringView markup) && {
        qsizetype textBegin = 0;
        qsizetype index = 0;
        while (index < markup.size()) {
            const qsizetype length = tagLength(markup.sliced(index));
            if (length == 0) {
                ++index;
                continue;
            }
            appendText(markup.sliced(textBegin, index - textBegin));
            readTag(markup.sliced(index + 1, length - 2));
            index += length;
            textBegin = index;
        }
        appendText(markup.sliced(textBegin));
        return std::move(result_);
    }

private:
    void appendText(QStringView text) {
        if (text.isEmpty()) return;
        TextFormat format = fonts_.empty() ? TextFormat() : fonts_.back();
        if (boldDepth_ > 0) format.bold = true;
        if (italicDepth_ > 0) format.italic = true;
        if (underlineDepth_ > 0) format.underline = true;
        result_.append(decodeEntities(text), format);
    }

    void readTag(QStringView tag) {
        const bool closes = tag.startsWith(u'/');
        if (closes) tag = tag.sliced(1);
        const QStringView name = takeName(tag);
        // Tested before the "/" at the end, so that "<br/>" breaks the line as "<br>" does.
        if (isNamed(name, u"br")) {
            appendText(u"\n");
        } else if (tag.endsWith(u'/')) {
            return;  // An empty element formats nothing.
        } else if (isNamed(name, u"font")) {
            closes ? closeFont() : openFont(readFontAttributes(tag));
        } else if (int* depth = depthOf(name)) {
            *depth = std::max(0, *depth + (closes ? -1 : 1));
        }
    }

    // A font without attributes is pushed too, so that its closing tag does not remove the one
    // around it. Merging here lets the top entry hold everything in force: a size of 20 outside
    // and a colour inside give both.
    void openFont(const TextFormat& format) {
        fonts_.push_back(fonts_.empty() ? format : fonts_.back().merged(format));
    }

    void closeFont() {
        if (!fonts_.empty()) fonts_.pop_back();
    }

    // Unknown names give null, by which `readTag` drops the tag.
    int* depthOf(QStringView name) {
        if (isNamed(name, u"b")) return &boldDepth_;
        if (isNamed(name, u"i")) return &italicDepth_;
        return isNamed(name, u"u") ? &underlineDepth_ : nullptr;
    }

    StyledText result_;
    std::vector<TextFormat> fonts_;
    int boldDepth_ = 0;
    int italicDepth_ = 0;
    int underlineDepth_ = 0;
};

}  // namespace

StyledText readMarkup(QStringView markup) {
    return MarkupReader().read(markup);
}

QString escapeMarkup(QStringView text) {
    // `toHtmlEscaped` leaves the apostrophe alone. It is replaced last, since the "&" of "&apos;"
    // would otherwise be escaped again.
    return text.toString().toHtmlEscaped().replace(u'\'', "&apos;");
}

}  // namespace platform

#include "platform/text/text_format.h"

#include <QHashFunctions>
#include <unordered_set>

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

struct SharedFormat::Entry {
    TextFormat format;
    /// Changed by holders only, which do not take part in the entry's key.
    mutable int holders = 0;
};

/// Every format that something holds. It is never destroyed, so that holders destroyed at exit still find it.
struct SharedFormat::Table {
    struct Hash {
        using is_transparent = void;

        std::size_t operator()(const TextFormat& format) const {
            std::size_t seed = 0;
            const auto add = [&](const auto& member) {
                seed = qHashMulti(seed, member.has_value(), member ? qHash(*member) : 0);
            };
            // The enum hashes as its number.
            const auto alignNumber =
                format.align ? std::optional(static_cast<int>(*format.align)) : std::nullopt;
            add(format.font);
            add(format.size);
            add(format.color);
            add(format.bold);
            add(format.italic);
            add(format.underline);
            add(alignNumber);
            add(format.leading);
            add(format.leftMargin);
            add(format.rightMargin);
            return seed;
        }
        std::size_t operator()(const Entry& entry) const { return (*this)(entry.format); }
    };
    struct Equal {
        using is_transparent = void;

        static const TextFormat& of(const TextFormat& format) { return format; }
        static const TextFormat& of(const Entry& entry) { return entry.format; }
        bool operator()(const auto& one, const auto& other) const { return of(one) == of(other); }
    };

    static std::unordered_set<Entry, Hash, Equal>& entries() {
        static auto* const entries = new std::unordered_set<Entry, Hash, Equal>;
        return *entries;
    }

    static const Entry* hold(const TextFormat& format) {
        auto found = entries().find(format);
        if (found == entries().end()) found = entries().insert(Entry{format}).first;
        ++found->holders;
        return &*found;
    }

    static void release(const Entry* entry) {
        if (--entry->holders == 0) entries().erase(*entry);
    }
};

SharedFormat::SharedFormat() {
    // The empty format is the most common by far, and one hold of it stays.
    static const Entry* const empty = Table::hold({});
    entry_ = empty;
    ++entry_->holders;
}

SharedFormat::SharedFormat(const TextFormat& format) : entry_(Table::hold(format)) {}

SharedFormat::SharedFormat(const SharedFormat& other) noexcept : entry_(other.entry_) {
    ++entry_->holders;
}

SharedFormat& SharedFormat::operator=(SharedFormat other) {
    std::swap(entry_, other.entry_);
    return *this;
}

SharedFormat::~SharedFormat() {
    Table::release(entry_);
}

const TextFormat& SharedFormat::operator*() const {
    return entry_->format;
}

}  // namespace platform

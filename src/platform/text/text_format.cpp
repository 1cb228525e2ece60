/*
 * Merges text formats member by member and stores each distinct format once, in a table that
 * counts its holders. A `SharedFormat` made from a format looks it up by value, while copies only
 * raise the count of the entry they point to. The entry goes when its last holder does. Because
 * equal formats lead to the same entry, comparing two holders is a comparison of pointers, which
 * holds only as long as hashing and equality in the table agree.
 */
#include "platform/text/text_format.h"

#include <QHashFunctions>
#include <cmath>
#include <functional>
#include <tuple>
#include <type_traits>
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
    // Whether a member is set decides, not its value: a `bold` set to false replaces true. Merging
    // a size of 20 over size 12 and italic gives size 20, still italic.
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

namespace {

// Hashing and equality both run over this list. A member left out of it would let two formats that
// differ only there share one entry, and one holder would show the other's look.
constexpr auto kMembers =
    std::make_tuple(&TextFormat::font, &TextFormat::size, &TextFormat::color, &TextFormat::bold,
                    &TextFormat::italic, &TextFormat::underline, &TextFormat::align, &TextFormat::leading,
                    &TextFormat::leftMargin, &TextFormat::rightMargin);

/// Unlike `==`, it takes a number that is not one to be the same as another such, so that a format that
/// holds one is found again and stored once too.
template <class T>
bool same(const std::optional<T>& one, const std::optional<T>& other) {
    if (!one || !other) return one.has_value() == other.has_value();
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(*one)) return std::isnan(*other);
    }
    return *one == *other;
}

template <class T>
std::size_t hashOf(const std::optional<T>& member) {
    // An unset member hashes to 0 and a set one to its hash plus 1, so an unset color and black
    // usually differ. Whatever `same` takes as equal must hash alike, hence the fixed value for
    // numbers that are not one.
    if (!member) return 0;
    if constexpr (std::is_same_v<T, QString>) {
        return qHash(*member) + 1;
    } else if constexpr (std::is_floating_point_v<T>) {
        // 0 and -0 hash alike already.
        return std::isnan(*member) ? 1 : std::hash<T>()(*member) + 1;
    } else {
        return std::hash<T>()(*member) + 1;
    }
}

}  // namespace

struct SharedFormat::Entry {
    TextFormat format;
    /// Changed by holders only, which do not take part in the entry's key.
    mutable int holders = 0;
};

/// Every format that something holds. It is never destroyed, so that holders destroyed at exit still find it.
struct SharedFormat::Table {
    static const TextFormat& formatOf(const TextFormat& format) { return format; }
    static const TextFormat& formatOf(const Entry& entry) { return entry.format; }

    // With `is_transparent` here and in `Equal`, the set can be searched with a plain format,
    // without building an entry first.
    struct Hash {
        using is_transparent = void;

        std::size_t operator()(const auto& key) const {
            const TextFormat& format = formatOf(key);
            return std::apply([&](auto... member) { return qHashMulti(0, hashOf(format.*member)...); },
                              kMembers);
        }
    };
    struct Equal {
        using is_transparent = void;

        bool operator()(const auto& oneKey, const auto& otherKey) const {
            const TextFormat& one = formatOf(oneKey);
            const TextFormat& other = formatOf(otherKey);
            return std::apply([&](auto... member) { return (same(one.*member, other.*member) && ...); },
                              kMembers);
        }
    };

    static std::unordered_set<Entry, Hash, Equal>& entries() {
        static auto* const entries = new std::unordered_set<Entry, Hash, Equal>;
        return *entries;
    }

    // A new entry starts at 0 holders and is raised to 1 here. The pointer stays good when the set
    // grows, as an `unordered_set` does not move its elements.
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

// The parameter already holds the new entry, so after the swap its destructor releases the old
// one. Assigning a holder to itself works the same way.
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

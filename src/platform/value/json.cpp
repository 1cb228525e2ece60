/*
 * Reads JSON text into values and writes values as JSON. The parser is a recursive descent over a
 * shrinking view of the text: each step takes characters off the front, and the first mismatch
 * throws `Malformed`, which `parse` turns into an empty optional. The printer recurses over the
 * value, remembers which collections it is inside, and writes null where JSON has no form for
 * something.
 */
#include "platform/value/json.h"

#include <QSet>
#include <cmath>
#include <exception>

#include "platform/value/number.h"

namespace platform::json {
namespace {

// Bounds the parser's recursion. A number inside 256 arrays is read at depth 256 and accepted;
// inside 257 it is refused.
constexpr int kDeepestNesting = 256;

/// The characters that have a short escape, and the letter of each.
constexpr QStringView kEscaped = u"\"\\\b\f\n\r\t";
// Paired with `kEscaped` by index, so both need the same length and order: the line feed and "n"
// are at 4. The slash is left out because it is only read as an escape, not written.
constexpr QStringView kEscapeLetters = u"\"\\bfnrt";

struct Malformed : std::exception {};

void require(bool condition) {
    if (!condition) throw Malformed();
}

class Parser {
public:
    explicit Parser(QStringView text) : rest_(text) {}

    Value parseAll() {
        Value value = parseValue(0);
        skipBlanks();
        // Anything but blanks after the value makes the whole text malformed, as in "1 2".
        require(rest_.isEmpty());
        return value;
    }

private:
    Value parseValue(int depth) {
        require(depth <= kDeepestNesting);
        // Has to come first: it skips the blanks before the value, and the plain `accept` calls
        // below rely on that.
        if (acceptToken(u"{")) return parseRecord(depth + 1);
        if (accept(u"[")) return parseArray(depth + 1);
        if (accept(u"\"")) return parseText();
        if (accept(u"true")) return true;
        if (accept(u"false")) return false;
        if (accept(u"null")) return nullptr;
        // Whatever is left must be a number; other text fails there for want of digits.
        return parseNumber();
    }

    Record parseRecord(int depth) {
        Record record;
        if (acceptToken(u"}")) return record;
        // A comma demands another member, so a trailing one is refused. A repeated key overwrites
        // the earlier value through `set`.
        do {
            require(acceptToken(u"\""));
            const QString key = parseText();
            require(acceptToken(u":"));
            record.set(key, parseValue(depth));
        } while (acceptToken(u","));
        require(acceptToken(u"}"));
        return record;
    }

    Array parseArray(int depth) {
        Array array;
        if (acceptToken(u"]")) return array;
        do {
            array.append(parseValue(depth));
        } while (acceptToken(u","));
        require(acceptToken(u"]"));
        return array;
    }

    QString parseText() {
        QString text;
        // An escaped quote is consumed by `parseEscape` and so doesn't end the loop. A text
        // without a closing quote fails in `take`.
        for (QChar character = take(); character != u'"'; character = take()) {
            require(character >= u' ');
            text.append(character == u'\\' ? parseEscape() : character);
        }
        return text;
    }

    QChar parseEscape() {
        const QChar letter = take();
        if (letter == u'/') return letter;
        if (const qsizetype index = kEscapeLetters.indexOf(letter); index >= 0) return kEscaped[index];
        // Each escape yields one UTF-16 unit: "00e9" adds up to 14 * 16 + 9 = 233. A character
        // beyond 16 bits arrives as two escapes, appended one after the other.
        require(letter == u'u');
        qsizetype unit = 0;
        for (int count = 0; count < 4; ++count) {
            const qsizetype digit = QStringView(u"0123456789abcdef").indexOf(take().toLower());
            require(digit >= 0);
            unit = unit * 16 + digit;
        }
        return static_cast<char16_t>(unit);
    }

    double parseNumber() {
        const QStringView start = rest_;
        accept(u"-");
        // No digit may follow a leading zero: "012" stops after the 0, and the rest fails in the
        // caller.
        if (!accept(u"0")) requireDigits();
        if (accept(u".")) requireDigits();
        if (accept(u"e") || accept(u"E")) {
            if (!accept(u"+")) accept(u"-");
            requireDigits();
        }
        // Cuts off what is still unread: of "-12.5e3," one character remains, so "-12.5e3" is
        // converted.
        return textToNumber(start.chopped(rest_.size()));
    }

    void requireDigits() { require(skipAnyOf(u"0123456789")); }
    void skipBlanks() { skipAnyOf(u" \t\r\n"); }

    // Tells whether at least one character was skipped, which is what `requireDigits` checks.
    bool skipAnyOf(QStringView characters) {
        const qsizetype sizeBefore = rest_.size();
        while (!rest_.isEmpty() && characters.contains(rest_.front())) take();
        return rest_.size() < sizeBefore;
    }

    bool acceptToken(QStringView token) {
        skipBlanks();
        return accept(token);
    }

    // On a mismatch nothing is consumed, so the caller can try the next alternative.
    bool accept(QStringView text) {
        if (!rest_.startsWith(text)) return false;
        rest_ = rest_.sliced(text.size());
        return true;
    }

    QChar take() {
        require(!rest_.isEmpty());
        return std::exchange(rest_, rest_.sliced(1)).front();
    }

    // The part not read yet. It is only a view, so the text must outlive the parser.
    QStringView rest_;
};

/// Whether the character at `at` is a half of a character beyond 16 bits without its other half.
bool standsAlone(const QString& text, qsizetype at) {
    const QChar character = text[at];
    if (character.isHighSurrogate()) return at + 1 == text.size() || !text[at + 1].isLowSurrogate();
    return character.isLowSurrogate() && (at == 0 || !text[at - 1].isHighSurrogate());
}

/// A half that stands alone is escaped too, since UTF-8 has no spelling for it: the text can then be stored
/// as UTF-8 and still read back as it was.
QString quoted(const QString& text) {
    QString out = "\"";
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (const qsizetype index = kEscaped.indexOf(character); index >= 0) {
            out.append(u'\\').append(kEscapeLetters[index]);
        } else if (character < u' ' || standsAlone(text, at)) {
            out.append(QString::asprintf("\\u%04x", character.unicode()));
        } else {
            out.append(character);
        }
    }
    return out.append(u'"');
}

// Record members that fail this test are left out, key included. Array items are printed as null
// instead, which keeps the positions of the others.
bool hasJsonForm(const Value& value) {
    return !value.isAbsent() && !value.isFunction() && !value.isObject();
}

class Printer {
public:
    QString print(const Value& value) {
        switch (value.kind()) {
            case Value::Kind::Boolean: return value.toString();
            // JSON can't spell NaN or the infinities.
            case Value::Kind::Number: return std::isfinite(value.toNumber()) ? value.toString() : "null";
            case Value::Kind::Text:
            case Value::Kind::Date:
            case Value::Kind::Bytes: return quoted(value.toString());
            case Value::Kind::Array:
            case Value::Kind::List:
            case Value::Kind::Record: return printCollection(value);
            default: return "null";
        }
    }

private:
    QString printCollection(const Value& collection) {
        // A collection met again inside itself prints as null, which ends cycles. It is taken out
        // again when done, so one that appears twice side by side is printed in full both times.
        if (open_.contains(collection.identity())) return "null";
        open_.insert(collection.identity());
        QString text =
            collection.isRecord() ? printRecord(collection.toRecord()) : printArray(collection.toArray());
        open_.remove(collection.identity());
        return text;
    }

    QString printRecord(const Record& record) {
        QStringList members;
        for (const auto& [key, value] : record) {
            if (hasJsonForm(value)) members.append(quoted(key) + ':' + print(value));
        }
        return '{' + members.join(',') + '}';
    }

    QString printArray(const Array& array) {
        QStringList items;
        for (const Value& item : array) items.append(print(item));
        return '[' + items.join(',') + ']';
    }

    QSet<const void*> open_;
};

}  // namespace

// An empty optional means malformed text; the valid text "null" gives an optional that holds a
// null value.
std::optional<Value> parse(const QString& text) {
    try {
        return Parser(text).parseAll();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

QString stringify(const Value& value) {
    return Printer().print(value);
}

}  // namespace platform::json

/*
 * Reads the repository's sources as text and picks out their text literals, comments and call
 * arguments. One scanner walks the code from front to back and hands each literal and comment to
 * callbacks; blanking comments and listing literals are two uses of it, while the splitting of
 * arguments steps over literals with the same readers. Files leave the reading with their comments
 * already blanked, and the argument splitter relies on that, since it does not recognise comments
 * itself. Positions are offsets into the code passed in, and nothing is remembered between calls.
 */
#include "app/completeness/source_code.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <optional>

namespace test::source {
namespace {

const QString kRepository = QStringLiteral(YUMODO_SOURCE_FOLDER);

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == '_';
}

/// A literal's value and the position just past it.
struct Literal {
    QString value;
    qsizetype end = 0;
};

/// A raw literal, R"tag(...)tag", begins at its R, which may follow an encoding prefix.
bool isRawStart(const QString& code, qsizetype i) {
    if (code[i] != 'R' || i + 1 >= code.size() || code[i + 1] != '"') return false;
    qsizetype start = i;
    while (start > 0 && isWordCharacter(code[start - 1])) --start;
    // The whole word before the quote decides. In u8R"(a)" the prefix is u8, so the literal is
    // raw; in NAMER"(a)" it is NAME, so the R ends a name and the quote is read as an ordinary
    // one.
    const QString prefix = code.mid(start, i - start);
    return prefix.isEmpty() || prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L";
}

Literal readRaw(const QString& code, qsizetype i) {
    const qsizetype open = code.indexOf('(', i + 2);
    if (open < 0) return {QString(), code.size()};
    // The tag stands between the quote and the parenthesis: R"x(a)b)x" closes only at )x" and
    // holds a)b.
    const QString closing = ')' + code.mid(i + 2, open - i - 2) + '"';
    const qsizetype close = code.indexOf(closing, open + 1);
    // An unclosed literal takes the rest of the code, so the caller still moves forward and ends.
    if (close < 0) return {code.mid(open + 1), code.size()};
    return {code.mid(open + 1, close - open - 1), close + closing.size()};
}

/// A quoted literal from its opening quote, " or '.
Literal readQuoted(const QString& code, qsizetype i) {
    const QChar quote = code[i];
    QString value;
    qsizetype at = i + 1;
    // A line break ends the literal even without its quote, so an unclosed one does not swallow
    // the lines after it.
    while (at < code.size() && code[at] != quote && code[at] != '\n') {
        if (code[at] != '\\' || at + 1 >= code.size()) {
            value += code[at++];
            continue;
        }
        const QChar escaped = code[at + 1];
        at += 2;
        if (escaped == 'n') {
            value += '\n';
        } else if (escaped == 't') {
            value += '\t';
        } else if (escaped == '0') {
            value += QChar(0);
        } else if (escaped == 'u' && at + 4 <= code.size()) {
            // Four digits make one UTF-16 unit, so a character outside the basic plane, written as
            // two escapes, comes out as its two halves in order. Digits that are not hexadecimal
            // give 0.
            value += QChar(code.mid(at, 4).toUShort(nullptr, 16));
            at += 4;
        } else {
            // An escaped quote or backslash stands for itself, and being consumed here the quote
            // does not end the literal.
            value += escaped;
        }
    }
    // When the code ends before the quote there is nothing to step over, so the position is held
    // to the size.
    return {value, std::min(at + 1, code.size())};
}

/// A ' that follows a digit or a letter separates digits (1'000) or closes a prefix; it opens no literal.
bool opensCharacter(const QString& code, qsizetype i) {
    return code[i] == '\'' && (i == 0 || !isWordCharacter(code[i - 1]));
}

/// Calls `onText` for each text literal and `onComment` for each comment, as ranges of the code.
template <class OnText, class OnComment>
void scan(const QString& code, OnText onText, OnComment onComment) {
    qsizetype i = 0;
    while (i < code.size()) {
        // This test comes before the one for a plain quote: once past the R, the quote would open
        // an ordinary literal that ends at the first quote inside.
        if (isRawStart(code, i)) {
            const Literal literal = readRaw(code, i);
            onText(Text{literal.value, i, literal.end});
            i = literal.end;
        } else if (code[i] == '"') {
            const Literal literal = readQuoted(code, i);
            onText(Text{literal.value, i, literal.end});
            i = literal.end;
        } else if (opensCharacter(code, i)) {
            // A character literal is not reported but must be stepped over, or the quote in '"'
            // would open a text.
            i = readQuoted(code, i).end;
        } else if (code[i] == '/' && i + 1 < code.size() && code[i + 1] == '/') {
            const qsizetype end = code.indexOf('\n', i);
            onComment(i, end < 0 ? code.size() : end);
            i = end < 0 ? code.size() : end;
        } else if (code[i] == '/' && i + 1 < code.size() && code[i + 1] == '*') {
            const qsizetype close = code.indexOf("*/", i + 2);
            const qsizetype end = close < 0 ? code.size() : close + 2;
            onComment(i, end);
            i = end;
        } else {
            ++i;
        }
    }
}

}  // namespace

QString File::where(qsizetype position) const {
    return path + ':' + QString::number(code.left(position).count('\n') + 1);
}

std::vector<File> read(const QStringList& folders, const QStringList& suffixes) {
    std::vector<File> files;
    const QDir top(kRepository);
    for (const QString& folder : folders) {
        QDirIterator found(top.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext()) {
            const QString name = found.next();
            if (std::none_of(suffixes.begin(), suffixes.end(),
                             [&](const QString& s) { return name.endsWith(s); }))
                continue;
            QFile file(name);
            if (!file.open(QFile::ReadOnly)) continue;
            files.push_back({top.relativeFilePath(name), withoutComments(QString::fromUtf8(file.readAll()))});
        }
    }
    // A directory is listed in no fixed order, so sorting by path keeps the result the same from
    // run to run.
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.path < b.path; });
    return files;
}

QString withoutComments(const QString& code) {
    QString blanked = code;
    scan(
        code, [](const Text&) {},
        [&](qsizetype begin, qsizetype end) {
            for (qsizetype i = begin; i < end; ++i) {
                if (blanked[i] != '\n') blanked[i] = ' ';
            }
        });
    return blanked;
}

std::vector<Text> texts(const QString& code) {
    std::vector<Text> found;
    scan(
        code, [&](const Text& text) { found.push_back(text); }, [](qsizetype, qsizetype) {});
    return found;
}

std::optional<QString> wholeText(const QString& argument) {
    const QString trimmed = argument.trimmed();
    const std::vector<Text> found = texts(trimmed);
    // Adjoining literals, "a" "b", are two texts and give nothing; in f("a") the one text does not
    // begin at 0.
    if (found.size() != 1 || found[0].begin != 0 || found[0].end != trimmed.size()) return std::nullopt;
    return found[0].value;
}

QStringList arguments(const QString& code, qsizetype open) {
    const QChar close = code[open] == '{' ? '}' : code[open] == '[' ? ']' : ')';
    QStringList found;
    int depth = 0;
    qsizetype start = open + 1;
    qsizetype i = open + 1;
    while (i < code.size()) {
        const QChar c = code[i];
        if (isRawStart(code, i)) {
            i = readRaw(code, i).end;
            continue;
        }
        if (c == '"' || opensCharacter(code, i)) {
            i = readQuoted(code, i).end;
            continue;
        }
        if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            if (depth > 0) {
                --depth;
            } else if (c != close) {
                // A closing bracket of another kind, with nothing open inside, means that this is
                // no well-formed list.
                return {};
            } else {
                const QString last = code.mid(start, i - start).trimmed();
                // f() has no arguments, but an empty item after a comma counts: (a,) gives a and
                // an empty text.
                if (!last.isEmpty() || !found.isEmpty()) found.append(last);
                return found;
            }
        } else if (c == ',' && depth == 0) {
            // Only a comma outside inner brackets separates: (a, g(b, c)) gives a and g(b, c).
            found.append(code.mid(start, i - start).trimmed());
            start = i + 1;
        }
        ++i;
    }
    return {};
}

// The character at the position itself counts, so a caller who wants the one after it passes the
// position just past it.
QChar nextCharacter(const QString& code, qsizetype position) {
    while (position < code.size() && code[position].isSpace()) ++position;
    return position < code.size() ? code[position] : QChar(' ');
}

}  // namespace test::source

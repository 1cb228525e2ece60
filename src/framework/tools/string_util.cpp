/*
 * Cleans, fills and tests texts, and turns Chinese characters into pinyin initials. The methods
 * leave their arguments as they were and return the result. Trimming and removal share one test
 * for white space, both affix tests share one pattern search, and the initials come from a sorted
 * table of code ranges.
 */
#include "framework/tools/string_util.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>

#include "platform/device/locale.h"
#include "platform/text/restrict.h"

namespace kelo {
namespace {

/// The first level of GB2312 is in pinyin order, so each initial runs up to the next one's first code.
struct PinyinRange {
    int firstCode;
    char initial;
};

constexpr std::array<PinyinRange, 23> kPinyinRanges = {{
    {0xB0A1, 'a'}, {0xB0C5, 'b'}, {0xB2C1, 'c'}, {0xB4EE, 'd'}, {0xB6EA, 'e'}, {0xB7A2, 'f'},
    {0xB8C1, 'g'}, {0xB9FE, 'h'}, {0xBBF7, 'j'}, {0xBFA6, 'k'}, {0xC0AC, 'l'}, {0xC2E8, 'm'},
    {0xC4C3, 'n'}, {0xC5B6, 'o'}, {0xC5BE, 'p'}, {0xC6DA, 'q'}, {0xC8BB, 'r'}, {0xC8F6, 's'},
    {0xCBFA, 't'}, {0xCDDA, 'w'}, {0xCEF4, 'x'}, {0xD1B9, 'y'}, {0xD4D1, 'z'},
}};
// Closes the z range, which has no next entry to end it; without this bound every higher code
// would be answered as z.
constexpr int kLastPinyinCode = 0xD7F9;

bool firstMatchIsAt(const QString& text, const QString& pattern, qsizetype position) {
    // An empty affix fits every text, the empty one included, so it has to be tested first.
    if (pattern.isEmpty()) return true;
    if (text.isEmpty()) return false;
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() && match.capturedStart() == position;
}

}  // namespace

QString StringUtil::removeWhitespace(const QString& text) {
    return QString(text).removeIf(&isWhitespace);
}

QString StringUtil::trim(const QString& text) {
    QStringView rest(text);
    while (!rest.isEmpty() && isWhitespace(rest.front())) rest = rest.mid(1);
    while (!rest.isEmpty() && isWhitespace(rest.back())) rest.chop(1);
    return rest.toString();
}

QString StringUtil::trimArrayElements(const QString& text, const QString& delimiter) {
    if (text.isEmpty()) return text;
    QStringList pieces = text.split(delimiter);
    for (QString& piece : pieces) piece = trim(piece);
    return pieces.join(delimiter);
}

bool StringUtil::isWhitespace(QChar character) {
    return QStringView(u" \t\r\n\f").contains(character);
}

QString StringUtil::substitute(const QString& text, const Array& arguments) {
    const Array values = arguments.size() == 1 && arguments[0].isArray() ? arguments[0].toArray() : arguments;
    QString result = text;
    // "{0} of {1} " with 2 and 5 becomes "2of 5". A placeholder without a value stays in the text.
    for (int index = 0; index < values.size(); ++index) {
        result.replace(QString("{%1} ").arg(index), values[index].textForm());
    }
    return result;
}

QString StringUtil::repeat(const QString& text, int count) {
    return count < 0 ? text : text.repeated(count);
}

QString StringUtil::restrict(const QString& text, const std::optional<QString>& list) {
    return list ? platform::applyRestrict(text, *list) : text;
}

QString StringUtil::formatAsPath(const QString& path) {
    // "C:\a//b?.txt" first becomes "C:/a/b?.txt" and then "C/a/b.txt", so a drive's colon goes
    // too.
    static const QRegularExpression separators(R"([/\\]+)");
    static const QRegularExpression refused(R"([*|:?<>"])");
    return QString(path).replace(separators, "/").remove(refused);
}

bool StringUtil::startsWith(const QString& text, const QString& start) {
    return firstMatchIsAt(text, start, 0);
}

bool StringUtil::endsWith(const QString& text, const QString& end) {
    // In "3月~6月" the wanted position is 5 - 1 = 4, but the first match is at 1, so the answer is
    // false. An ending longer than the text gives a negative position, which no match has.
    return firstMatchIsAt(text, end, text.size() - end.size());
}

QString StringUtil::convertStringToPinyin(const QString& chinese) {
    QString initials = chinese;
    for (qsizetype at = 0; at < chinese.size(); ++at) initials[at] = convertCharToPinyin(chinese[at]);
    return initials;
}

QChar StringUtil::convertCharToPinyin(QChar chineseChar) {
    const int code = platform::gb2312Code(chineseChar);
    if (code < kPinyinRanges.front().firstCode || code > kLastPinyinCode) return chineseChar;
    // Finds the first range that starts after the code, so the one before it holds the code:
    // 0xB0C5 finds c and steps back to b. From 0xD4D1 on, the search reaches the end and steps
    // back to z. The check above ensures that there is an entry to step back to.
    const auto next = std::ranges::upper_bound(kPinyinRanges, code, {}, &PinyinRange::firstCode);
    return QLatin1Char(std::prev(next)->initial);
}

}  // namespace kelo

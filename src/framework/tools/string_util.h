#pragma once

#include <QString>
#include <optional>

#include "framework/types.h"

namespace kelo {

/// Text tools. White space here is blank, tab, carriage return, line feed and form feed, and nothing else:
/// unlike `QString::trimmed`, they keep a full-width blank.
class StringUtil {
public:
    static QString removeWhitespace(const QString& text);
    static QString trim(const QString& text);
    /// Trims each of the pieces between the delimiters.
    static QString trimArrayElements(const QString& text, const QString& delimiter);
    static bool isWhitespace(QChar character);
    /// Replaces "{0} ", "{1} " and so on, each WITH its blank. A lone array stands for its items.
    static QString substitute(const QString& text, const Array& arguments);
    /// A negative count gives the text once.
    static QString repeat(const QString& text, int count);
    /// The characters that a text field's restrict list allows; without a list, all.
    static QString restrict(const QString& text, const std::optional<QString>& list);
    /// Single forward slashes, and none of the characters that file names refuse.
    static QString formatAsPath(const QString& path);

    /// @name Both read the affix as a regular expression and look at its FIRST match only, so "3月~6月" does
    /// not end with "月". The age texts rely on that.
    /// @{
    static bool startsWith(const QString& text, const QString& start);
    static bool endsWith(const QString& text, const QString& end);
    /// @}

    static QString convertStringToPinyin(const QString& chinese);
    /// The lower-case initial of a common Chinese character; any other character is answered as it is.
    static QChar convertCharToPinyin(QChar chineseChar);
};

}  // namespace kelo

#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The project's own sources read as text, for checks that keep up with the code as it grows: every picture
// that it names, every remote method that it calls.
namespace test::source {

/// One file, with its comments blanked out, so that positions and line numbers stay those of the file.
struct File {
    /// From the top of the repository: "src/app/tool.cpp".
    QString path;
    QString code;

    /// "src/app/tool.cpp:75" for a position in `code`.
    QString where(qsizetype position) const;
};

/// Every file below the folders of the repository whose name ends in one of the suffixes.
std::vector<File> read(const QStringList& folders, const QStringList& suffixes);
/// Blanks out the comments of C++ code or JSON, and leaves its texts as they are.
QString withoutComments(const QString& code);

/// A text literal of the code: what it holds, with its escapes read, and where its quotes stand.
struct Text {
    QString value;
    qsizetype begin = 0;
    /// Just past the closing quote.
    qsizetype end = 0;
};

/// The text literals of code without comments, raw ones included.
std::vector<Text> texts(const QString& code);

/// What the argument holds when it is one text literal and nothing else.
std::optional<QString> wholeText(const QString& argument);

/// The arguments of the call whose opening parenthesis stands at `open`, or the items of the list whose brace
/// stands there, each trimmed. Empty when it does not close.
QStringList arguments(const QString& code, qsizetype open);

/// The first character after `position` that is not blank; a space at the end.
QChar nextCharacter(const QString& code, qsizetype position);

}  // namespace test::source

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "app/completeness/source_code.h"
#include "platform/device/tasks.h"
#include "platform/media/picture_codec.h"
#include "platform/storage/app_files.h"
#include "server/files/demo_files.h"
#include "server/model/dictionaries.h"
#include "support/printers.h"

// Every picture that the app's code, its texts or the demo world can name is packaged and decodes. Paths are
// written out whole, or built from a prefix and a number; the prefixes are listed below with what may follow.
namespace test {
namespace {

/// A packaged picture that the code names, and where.
struct Named {
    QString path;
    QString where;
};

struct Walk {
    std::vector<Named> pictures;
    /// Paths that the walk cannot complete.
    QStringList problems;
};

/// What may follow a prefix of a built path; empty for a text that only tells the kind of a path.
using Completions = std::map<QString, QStringList>;

bool isPackagedPath(const QString& text) {
    return text.startsWith("images/") || text.startsWith("图标/");
}

/// Video bar icons have no extension.
bool isWhole(const QString& path) {
    return path.endsWith(".png") || (path.startsWith("图标/") && !path.endsWith('/'));
}

/// A literal such as "images/task/%1/%2.png" as a pattern, with a part of a path for each placeholder.
QRegularExpression templatePattern(const QString& text) {
    static const QRegularExpression placeholder("%\\d");
    QStringList pieces = text.split(placeholder);
    for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
    return QRegularExpression(QRegularExpression::anchoredPattern(pieces.join("[^/]+")));
}

/// The picture paths that a literal of the code names, when they can be told.
std::optional<QStringList> pathsOf(const source::File& file, const source::Text& text,
                                   const Completions& completions) {
    // "images/task/mood/%1.png" takes its number through `arg`, and "images/task/mood/" + id + ".png" is
    // joined.
    const qsizetype gap = text.value.indexOf('%');
    const bool joined = source::nextCharacter(file.code, text.end) == '+';
    if (gap < 0 && !joined && isWhole(text.value)) return QStringList{text.value};
    const QString prefix = gap < 0 ? text.value : text.value.left(gap);
    const auto known = completions.find(prefix);
    if (known == completions.end()) return std::nullopt;
    QStringList paths;
    for (const QString& rest : known->second) paths.append(prefix + rest);
    if (gap >= 0) {
        paths = paths.filter(templatePattern(text.value));
        if (paths.isEmpty() && !known->second.isEmpty()) return std::nullopt;
    }
    return paths;
}

Walk walkPictures(const std::vector<source::File>& files, const Completions& completions) {
    Walk walk;
    for (const source::File& file : files) {
        for (const source::Text& text : source::texts(file.code)) {
            if (!isPackagedPath(text.value)) continue;
            const QString where = file.where(text.begin);
            if (const auto paths = pathsOf(file, text, completions)) {
                for (const QString& path : *paths) walk.pictures.push_back({path, where});
            } else {
                walk.problems.append(where + ": \"" + text.value +
                                     "\" begins a picture path; list what may follow it in `completions`");
            }
        }
    }
    return walk;
}

/// The trait pictures "images/task/<folder>/<id>.png", one for each entry of the folder's dictionary.
QStringList traitPictures(const QString& folder) {
    static const std::map<QString, QString> dictionaries{
        {"partner", "陪伴人"}, {"active", "主动性"}, {"independence", "独立性"}, {"mood", "心理情绪"}};
    QStringList names;
    const auto count = standin::dictionaryLabels(dictionaries.at(folder)).size();
    for (qsizetype id = 1; id <= count; ++id) names.append(QString("%1.png").arg(id));
    return names;
}

Completions completions() {
    Completions all;
    for (const QString folder : {"partner", "active", "independence", "mood"}) {
        all["images/task/" + folder + '/'] = traitPictures(folder);
        // The dictionary's icon list is given the folder.
        for (const QString& name : traitPictures(folder)) all["images/task/"].append(folder + '/' + name);
    }
    // The three steps of a task's bar.
    all["images/task/step"] = {"1.png", "2.png", "3.png"};
    // The rows of the health overview, which no screen builds, and the test for a video bar icon.
    all["images/health/"] = {};
    all["图标/"] = {};
    return all;
}

std::vector<source::File> fixture(const char* code) {
    return {{"fixture.cpp", source::withoutComments(code)}};
}

QStringList paths(const Walk& walk) {
    QStringList found;
    for (const Named& named : walk.pictures) found.append(named.path);
    return found;
}

TEST(PackagedPictures, TheWalkFindsWholeAndBuiltPathsButNotComments) {
    const Walk walk = walkPictures(fixture(R"code(
        show("images/tip.png", '"', 1'000);  // show("images/gone.png");
        /* "images/gone.png" */
        mood("images/task/mood/" + QString::number(id) + ".png");
        active(QString("images/task/active/%1.png").arg(id));
        trait(QString("images/task/%1/%2.png").arg(folder).arg(id));
        step(QString("images/task/steps/%1.png").arg(n));
        play(R"(图标/菜单/播放)");
        if (key.startsWith("图标/")) cache();
        level("images/level/"
              + level);
    )code"),
                                   completions());

    QStringList expected{"images/tip.png"};
    for (int id = 1; id <= 6; ++id) expected.append(QString("images/task/mood/%1.png").arg(id));
    expected += {"images/task/active/1.png", "images/task/active/2.png"};
    const Completions known = completions();
    for (const QString& trait : known.at("images/task/")) expected.append("images/task/" + trait);
    expected.append("图标/菜单/播放");
    EXPECT_EQ(paths(walk), expected);
    ASSERT_EQ(walk.problems.size(), 2) << walk.problems.join('\n').toStdString();
    EXPECT_TRUE(walk.problems[0].startsWith("fixture.cpp:7: \"images/task/steps/%1.png\""));
    EXPECT_TRUE(walk.problems[1].startsWith("fixture.cpp:10: \"images/level/\""));
}

TEST(PackagedPictures, EveryPictureThatTheCodeNamesIsPackagedAndDecodes) {
    const Walk walk =
        walkPictures(source::read({"src", "server", "assets/data"}, {".cpp", ".h", ".json"}), completions());
    EXPECT_TRUE(walk.problems.isEmpty()) << walk.problems.join('\n').toStdString();

    platform::Tasks tasks;
    const QTemporaryDir data;
    const platform::AppFiles files(data.path(), tasks);
    std::set<QString> checked;
    for (const Named& named : walk.pictures) {
        if (!checked.insert(named.path).second) continue;
        const auto bytes = files.readAsset(named.path);
        EXPECT_TRUE(bytes) << named.where.toStdString() << ": no packaged " << named.path.toStdString();
        if (!bytes) continue;
        const QImage picture = platform::decodePicture(*bytes);
        EXPECT_FALSE(picture.isNull())
            << named.where.toStdString() << ": " << named.path.toStdString() << " does not decode";
    }
    // The trait pictures alone are 17, the tabs and the title bar more.
    EXPECT_GT(checked.size(), 60U) << "the walk reaches the sources";
}

// The demo world names its photos, portraits and logos by the stand-in's list, which it serves as files.
TEST(PackagedPictures, EveryPictureOfTheDemoWorldDecodes) {
    int pictures = 0;
    for (int id = 1; !standin::demo::nameOfId(id).isEmpty(); ++id) {
        const QString name = standin::demo::nameOfId(id);
        if (name.contains('.')) continue;  // the video
        EXPECT_FALSE(platform::decodePicture(standin::demo::readFile(name)).isNull()) << name.toStdString();
        ++pictures;
    }
    EXPECT_GT(pictures, 40);
}

}  // namespace
}  // namespace test

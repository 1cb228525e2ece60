/*
 * Checks the files kept under a host's data folder on a real disk: a write replaces the whole
 * file, others may not read it, and no path reaches past the folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/platform/test_host.h"

namespace platform {
namespace {

TEST(AppFiles, WritesWholeFilesForTheOwnerOnly) {
    const QTemporaryDir root;
    test::TestHost host(root.filePath("data"));
    AppFiles& files = host.files();
    EXPECT_FALSE(files.read("图/a"));

    EXPECT_TRUE(files.write("图/a", "a longer text"));
    // The delayed write takes effect by the time the host is settled and replaces the longer text
    // without leaving its tail.
    files.writeLater("图/a", "short");
    host.settle();
    EXPECT_EQ(files.read("图/a"), "short");
    // Hidden files are listed too, so a temporary file left behind by a write would show up.
    EXPECT_EQ(QDir(root.filePath("data/图")).entryList(QDir::Files | QDir::Hidden), QStringList{"a"});
    for (const char* path : {"data", "data/图", "data/图/a"}) {
        EXPECT_FALSE(QFile::permissions(root.filePath(path)) & (QFile::ReadGroup | QFile::ReadOther)) << path;
    }
    EXPECT_FALSE(files.write("图/a/below-a-file", "x"));

    // The second removal finds nothing and still counts as success.
    EXPECT_TRUE(files.remove("图/a") && files.remove("图/a"));
    EXPECT_FALSE(files.exists("图/a"));
    EXPECT_FALSE(files.remove("图")) << "a folder is not a file";
}

TEST(AppFiles, NoPathLeadsOutOfTheFolder) {
    const QTemporaryDir root;
    test::TestHost host(root.filePath("data"));
    // Its folder is the parent of the host's, so "../secret" names a file that really exists.
    const AppFiles outer(root.path(), host.tasks());
    ASSERT_TRUE(outer.write("secret", "kept") && host.files().makeFolder("sub"));
    ASSERT_TRUE(QFile::link(root.path(), root.filePath("data/link")));

    for (const QString& path :
         QStringList{"../secret", "sub/../../secret", root.filePath("secret"), "link/secret", "", "."}) {
        EXPECT_FALSE(host.files().exists(path) || host.files().read(path) ||
                     host.files().write(path, "lost") || host.files().makeFolder(path) ||
                     host.files().remove(path))
            << qPrintable(path);
    }
    EXPECT_EQ(outer.read("secret"), "kept");
    EXPECT_FALSE(host.files().readAsset("../CMakeCache.txt"));
}

}  // namespace
}  // namespace platform

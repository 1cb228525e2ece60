/*
 * Checks that a named store is replaced as a whole by each write, and that a missing or damaged
 * one reads as empty.
 */
#include "platform/storage/record_store.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/platform/test_host.h"
#include "support/printers.h"

namespace platform {
namespace {

TEST(RecordStore, ReplacesRecordsAndReadsDamageAsEmpty) {
    test::TestHost host;
    const RecordStore store(host.files());
    // Used as a path, this name would lead out of the folder.
    const QString name = "../kelo.yumo.dic/Dic";
    EXPECT_TRUE(store.read(name).isEmpty());

    EXPECT_TRUE(store.write(name, {{"old", 1}}));
    EXPECT_TRUE(store.write(name, {{"名", "宝宝"}}));
    EXPECT_EQ(store.read(name).keys(), QStringList{"名"});
    EXPECT_EQ(store.read(name)["名"], "宝宝");

    // The file is found by listing the folder, so the test need not know how a name is turned into
    // a file name.
    const QString path =
        "stores/" +
        QDir(host.files().dataFolder() + "/stores").entryList(QDir::Files | QDir::Hidden).value(0);
    ASSERT_TRUE(host.files().write(path, host.files().read(path).value().chopped(3)));
    EXPECT_TRUE(store.read(name).isEmpty());
}

}  // namespace
}  // namespace platform

/*
 * Checks the store that keeps records on disk by owner and name, through its static functions and
 * on a data folder supplied by the test host. Most cases write a record, read it back and compare;
 * others look at the file itself, its permissions and whether it exists. Writing null is the way
 * to forget a store.
 */
#include "framework/tools/cache.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <csignal>

#include "framework/array_list.h"
#include "framework/component/v_group.h"
#include "platform/amf3/amf3.h"
#include "platform/value/json.h"
#include "support/platform/test_host.h"
#include "support/printers.h"

namespace kelo {
namespace {

using platform::json::stringify;

constexpr const char* kOwner = "kelo.yumo.user.UserService";

class CacheTest : public testing::Test {
protected:
    // Returns the first file found in the data folder, so a test has to write exactly one store
    // before it calls this.
    QFileInfo storeFile() {
        QDirIterator files(host.files().dataFolder(), QDir::Files, QDirIterator::Subdirectories);
        return QFileInfo(files.next());
    }

    test::TestHost host;
};

TEST_F(CacheTest, AWriteReplacesTheWholeStoreAndAReadIsPrivate) {
    platform::amf3::registerListAlias("flex.messaging.io.ArrayCollection");
    EXPECT_TRUE(Cache::getCache(kOwner, "user").isEmpty());
    EXPECT_TRUE(Cache::addCache(kOwner, "user", Record{{"username", "138"}}));
    EXPECT_TRUE(Cache::addCache(kOwner, "user", Record{{"lvs", ArrayList(Array{1, 2})}}));

    // Appends to a copy that was read, not to the store, so the next read still gives [1,2]. The
    // username of the first write is gone, because writes don't merge.
    Cache::getCache(kOwner, "user")["lvs"].toArray().append(3);
    EXPECT_EQ(stringify(Cache::getCache(kOwner, "user")), R"({"lvs":[1,2]})");
    EXPECT_TRUE(Cache::getCache(kOwner, "user")["lvs"].isList());
    EXPECT_TRUE(Cache::getCache(kOwner, "other").isEmpty());
}

TEST_F(CacheTest, AClassNamesItsStoreByItsFullPath) {
    Cache::addCache2(VGroup::staticClass(), "state", Record{{"gap", 4}});
    EXPECT_EQ(Cache::getCache("kelo.framework.component.VGroup", "state")["gap"], Value(4));
    EXPECT_EQ(Cache::getCache2(VGroup::staticClass(), "state")["gap"], Value(4));
}

TEST_F(CacheTest, CredentialsAreTheOwnersAloneAndLeaveNoTrace) {
    Cache::addCache(kOwner, "user", Record{{"password", "5f4dcc3b"}});
    QFile file(storeFile().filePath());
    EXPECT_FALSE(file.permissions().testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    EXPECT_TRUE(Cache::addCache(kOwner, "user", nullptr));
    EXPECT_FALSE(file.exists()) << "an empty store is no file at all";
    EXPECT_TRUE(Cache::getCache(kOwner, "user").isEmpty());
}

TEST_F(CacheTest, AFullDeviceKeepsTheOldContentButForgets) {
    Cache::addCache(kOwner, "user", Record{{"username", "138"}});

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers just the soft limit, because a process without privileges can't raise a hard one
    // again. Going over the limit sends SIGXFSZ, which would end the process; once ignored, the
    // write fails with an error instead.
    const rlimit tight{.rlim_cur = 64, .rlim_max = usual.rlim_max};
    const auto usualReaction = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    // Results are kept in variables and compared after the limit is lifted, since a failure report
    // written to a file would meet the same limit.
    const bool written = Cache::addCache(kOwner, "user", Record{{"username", QString(1000, '9')}});
    const Value kept = Cache::getCache(kOwner, "user")["username"];
    const bool emptied = Cache::addCache(kOwner, "user", nullptr);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualReaction);

    EXPECT_FALSE(written);
    EXPECT_EQ(kept, Value("138"));
    EXPECT_TRUE(emptied) << "forgetting needs no room";
    EXPECT_TRUE(Cache::getCache(kOwner, "user").isEmpty());
}

}  // namespace
}  // namespace kelo

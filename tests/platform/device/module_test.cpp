#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "platform/media/multimedia.h"
#include "platform/net/network.h"

namespace platform {
namespace {

TEST(Modules, AreLoadedOnceFromBesideTheProgram) {
    const QTemporaryDir elsewhere;
    EXPECT_EQ(Network::loadFrom(elsewhere.path()), nullptr);
    EXPECT_EQ(Multimedia::loadFrom(elsewhere.path()), nullptr);

    const QString beside = QCoreApplication::applicationDirPath();
    ASSERT_NE(Network::load(), nullptr);
    ASSERT_NE(Multimedia::load(), nullptr);
    EXPECT_EQ(Network::loadFrom(beside), Network::load());
    EXPECT_EQ(Multimedia::loadFrom(beside), Multimedia::load());
}

}  // namespace
}  // namespace platform

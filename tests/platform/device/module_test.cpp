/*
 * The network module is not found in an empty folder, and loading it again from the program's
 * folder yields the same pointer.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "platform/net/network.h"

namespace platform {
namespace {

TEST(Modules, AreLoadedOnceFromBesideTheProgram) {
    const QTemporaryDir elsewhere;
    EXPECT_EQ(Network::loadFrom(elsewhere.path()), nullptr);

    ASSERT_NE(Network::load(), nullptr);
    EXPECT_EQ(Network::loadFrom(QCoreApplication::applicationDirPath()), Network::load());
}

}  // namespace
}  // namespace platform

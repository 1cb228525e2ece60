/*
 * Drives a TestServer over real requests and checks the faults it was told to play. A fault queued
 * with once is spent on a single call, in the order queued, while always keeps holding requests
 * until they are released or the server ends.
 */
#include <future>
#include <thread>

#include "platform/amf3/amf3.h"
#include "server/service_test.h"

namespace test {
namespace {

wire::Message getDic(int port) {
    return wire::exchange(port, wire::remoteCall("kelo.yumo.user.UserService", "getDic", {7}));
}

Value replyIn(const wire::Message& response) {
    return platform::amf3::decode(response.body).value();
}

TEST(TestServerFront, PlaysFaultsInOrderAndRecordsWhatArrives) {
    TestServer server;
    for (const Fault& fault : {Fault::error("no"), Fault::warning("mind"), Fault::status(503),
                               Fault::dropped(), Fault::truncated()}) {
        server.once("getDic", fault);
    }
    EXPECT_EQ(replyIn(getDic(server.port()))["error"], "no");
    EXPECT_EQ(replyIn(getDic(server.port())).toRecord().keys(), (QStringList{"data", "warning"}));
    // Status 0 means that no whole answer came, as after the dropped and the truncated one. The
    // five faults are then used up, so the sixth call gets 200.
    for (const int status : {503, 0, 0, 200}) EXPECT_EQ(getDic(server.port()).status(), status);

    server.setDown(true);
    EXPECT_EQ(getDic(server.port()).status(), 0);
    // The call sent while the server was down is not among the six.
    EXPECT_EQ(server.calls("getDic").size(), 6U);
    EXPECT_EQ(server.lastCall("getDic").args[0], 7);
}

TEST(TestServerFront, HoldsARequestUntilItIsReleasedOrTheServerEnds) {
    std::future<wire::Message> response;
    {
        TestServer server;
        server.always("getDic", Fault::held());
        const auto sendAndSeeItHeld = [&] {
            response = std::async(std::launch::async, getDic, server.port());
            while (server.heldCount() == 0) std::this_thread::yield();
        };
        sendAndSeeItHeld();
        server.release("login");
        EXPECT_EQ(server.heldCount(), 1);
        server.release("getDic");
        EXPECT_EQ(response.get().status(), 200);
        sendAndSeeItHeld();
    }
    EXPECT_EQ(response.get().status(), 0);
}

}  // namespace
}  // namespace test

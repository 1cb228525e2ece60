#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/amf3/amf3.h"
#include "server/http/http_server.h"
#include "server/model/passwords.h"
#include "support/server/hold.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using standin::HttpServer;

/// What a stranger's program or a web page can send the stand-in before any login.
class HttpFromStrangers : public testing::Test {
protected:
    wire::Message send(const wire::Message& request) { return server.exchange(request); }

    int statusOf(const QByteArray& method, const QByteArray& target, const QByteArrayList& headers,
                 const QByteArray& body = {}) {
        return send(wire::request(method, target, body, headers)).status();
    }

    /// A call that needs no login.
    static QByteArray agePeriodCall(const QString& argument = {}) {
        const platform::Array args = argument.isEmpty() ? platform::Array() : platform::Array{argument};
        return wire::remoteCall("kelo.yumo.user.UserService", "getAgePeriod", args).body;
    }

    TestServer server;
};

TEST_F(HttpFromStrangers, AHeadLongerThan64KiBIsRefusedAtOnce) {
    const wire::Socket endless(wire::Socket::connectTo(server.standInPort()));
    endless.write("POST /amf3 HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    for (int line = 0; line < 20; ++line) endless.write(QByteArray("a:b\r\n").repeated(1000));
    const std::optional<wire::Message> answer = endless.read();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status(), 431);

    // Just within the bound, with a header line as long as a line may be.
    const QByteArrayList longHead{"X-Filler: " + QByteArray(8000, 'f'), "X-More: " + QByteArray(8000, 'm'),
                                  "X-Lines: " + QByteArray("a:b\r\nX-Lines: ").repeated(3000) + "b"};
    EXPECT_EQ(statusOf("POST", "/amf3", longHead, agePeriodCall()), 200);
}

TEST_F(HttpFromStrangers, OnlyLoopbackNamesReachTheServer) {
    for (const char* host : {"127.0.0.1", "127.0.0.1:20002", "localhost", "LocalHost:80", "[::1]:20002"}) {
        EXPECT_EQ(statusOf("POST", "/amf3", {QByteArray("Host: ") + host}, agePeriodCall()), 200) << host;
        EXPECT_EQ(statusOf("GET", "/demo-photo-park", {QByteArray("Host: ") + host}), 200) << host;
    }
    for (const char* host : {"rebound.example", "rebound.example:20002", "127.0.0.1.rebound.example",
                             "localhost.rebound.example", "rebound@127.0.0.1", "127.0.0.1:80:80",
                             "127.0.0.1:", "[::1", "[", "[]", "[:", "]", "[:20002", "]:20002"}) {
        EXPECT_EQ(statusOf("POST", "/amf3", {QByteArray("Host: ") + host}, agePeriodCall()), 421) << host;
        EXPECT_EQ(statusOf("GET", "/demo-photo-park", {QByteArray("Host: ") + host}), 421) << host;
    }
    wire::Message noHost = wire::request("GET", "/demo-photo-park");
    noHost.head.replace("\r\nHost: 127.0.0.1", "");
    EXPECT_EQ(send(noHost).status(), 400);
    EXPECT_EQ(statusOf("GET", "/demo-photo-park", {"Host: 127.0.0.1", "Host: rebound.example"}), 400);

    // A page of another site that posts to the loopback address names itself.
    for (const char* origin : {"http://rebound.example", "http://127.0.0.1.rebound.example:20002", "null",
                               "http://[", "http://[]", "http://[:"}) {
        EXPECT_EQ(statusOf("POST", "/amf3", {QByteArray("Origin: ") + origin}, agePeriodCall()), 403)
            << origin;
    }
    EXPECT_EQ(statusOf("POST", "/amf3", {"Origin: http://localhost:20002"}, agePeriodCall()), 200);
}

TEST_F(HttpFromStrangers, BodiesAreBoundedByWhatTheyCarry) {
    // The longest texts that a call may carry are far shorter.
    const QByteArray longCall = agePeriodCall(QString(HttpServer::kLargestBody - 1000, 'x'));
    EXPECT_EQ(statusOf("POST", "/amf3", {}, longCall), 200);
    const QByteArray tooLong = agePeriodCall(QString(HttpServer::kLargestBody, 'x'));
    EXPECT_EQ(statusOf("POST", "/amf3", {}, tooLong), 413);

    // A picture that a user uploads may be larger than a call.
    const QByteArray form =
        "--edge\r\nContent-Disposition: form-data; name=\"token\"\r\n\r\n" + server.uploadToken().toUtf8() +
        "\r\n--edge\r\nContent-Disposition: form-data; name=\"file\"; filename=\"test\"\r\n\r\n" +
        QByteArray(3 * HttpServer::kLargestBody, 'p') + "\r\n--edge--\r\n";
    const QByteArrayList formHeaders{"Content-Type: multipart/form-data; boundary=edge",
                                     "Cookie: " + server.sessionCookie()};
    EXPECT_EQ(statusOf("POST", "/", formHeaders, form), 200);
    // Many small fields would take far more to keep than they weigh.
    QByteArray manyFields = form;
    for (int field = 0; field < HttpServer::kMostFormFields; ++field) {
        manyFields.prepend("--edge\r\nContent-Disposition: form-data; name=\"f" + QByteArray::number(field) +
                           "\"\r\n\r\n\r\n");
    }
    EXPECT_EQ(statusOf("POST", "/", formHeaders, manyFields), 413);

    EXPECT_EQ(statusOf("GET", "/demo-photo-park", {}, QByteArray(1000, 'g')), 413)
        << "a body that no GET has";
    EXPECT_EQ(statusOf("GET", "/demo-photo-park", {"Transfer-Encoding: chunked"}), 413);
    // The lines of a chunked body, such as the size of a chunk, could grow as long as the whole body.
    const QByteArray call = agePeriodCall();
    wire::Message chunked = wire::request("POST", "/amf3", {}, {"Transfer-Encoding: chunked"});
    chunked.head.replace("\r\nContent-Length: 0", "");
    chunked.body = QByteArray::number(call.size(), 16) + "\r\n" + call + "\r\n0\r\n\r\n";
    EXPECT_EQ(send(chunked).status(), 411);
    // Unpacked, it could be many times larger than it is.
    const QByteArray packed = qCompress(agePeriodCall()).sliced(4);
    EXPECT_EQ(statusOf("POST", "/amf3", {"Content-Encoding: deflate"}, packed), 415);
    EXPECT_EQ(statusOf("POST", "/amf3", {"Content-Encoding: identity"}, agePeriodCall()), 200);
}

TEST_F(HttpFromStrangers, ABodyHasOneLengthInDigits) {
    const QByteArray call = agePeriodCall();
    const QByteArray length = QByteArray::number(call.size());
    const auto statusWithLength = [&](const QByteArray& value) {
        wire::Message request = wire::request("POST", "/amf3", call);
        request.head.replace("Content-Length: " + length, "Content-Length: " + value);
        return send(request).status();
    };
    EXPECT_EQ(statusWithLength(length), 200);
    for (const QByteArray& value : {"+" + length, length + "x", length + ", " + length}) {
        EXPECT_EQ(statusWithLength(value), 400) << value.toStdString();
    }
    // A proxy before the server could take either.
    for (const QByteArray& second : {length, QByteArray("0"), QByteArray::number(call.size() - 10)}) {
        EXPECT_EQ(statusOf("POST", "/amf3", {"Content-Length: " + second}, call), 400)
            << second.toStdString();
    }
}

TEST(HttpBodies, TheRequestsUnderWayShareABoundedMemory) {
    constexpr qsizetype kMemory = 1024 * 1024;
    Hold hashing;
    TestServer server({}, [&](standin::Options& options) {
        options.requestMemory = kMemory;
        options.hooks.hashing = hashing.hook();
    });
    // Decoded, a call of small records would take many times its size.
    const auto loginOf = [](qsizetype size) {
        return wire::remoteCall("kelo.yumo.user.UserService", "login",
                                {"13700000000", "digest", QString(size, 'x'), false});
    };
    EXPECT_EQ(server.exchange(loginOf(kMemory / 40)).status(), 503);

    // A login that holds more than half of the memory stops at its hash, beside which another finds no room.
    const qsizetype size = kMemory * 6 / 10 / (HttpServer::kDecodedPerByte + 1);
    hashing.close();
    std::future<int> login =
        std::async(std::launch::async, [&] { return server.exchange(loginOf(size)).status(); });
    ASSERT_TRUE(hashing.waitUntilHeld());
    EXPECT_EQ(server.exchange(loginOf(size)).status(), 503);
    EXPECT_TRUE(hashing.isHolding());
    hashing.open();
    EXPECT_EQ(login.get(), 200);
    EXPECT_EQ(server.exchange(loginOf(size)).status(), 200) << "an answered call gives its memory back";

    // An answer that is not taken in holds its memory as long.
    const QByteArray picture(kMemory * 20, 'p');
    TestServer larger({}, [](standin::Options& options) { options.requestMemory = kMemory * 32; });
    const wire::Message fetch = wire::request("GET", '/' + larger.store(picture).toUtf8());
    const wire::Socket slow(wire::Socket::connectTo(larger.standInPort()));
    slow.write(fetch.bytes());
    slow.waitForBytes();
    EXPECT_EQ(larger.exchange(fetch).status(), 503);
    EXPECT_EQ(slow.read().value_or(wire::Message()).body, picture);
    EXPECT_EQ(larger.exchange(fetch).status(), 200);
}

TEST(HttpBodies, TheAnswerOfACallThatRanIsNeverRefused) {
    const auto loginCall = [](const TestServer& server) {
        const QString digest =
            standin::loginDigest(demo::phone, server.passwordSalt(), standin::md5(demo::password));
        return wire::remoteCall("kelo.yumo.user.UserService", "login", {demo::phone, digest, nullptr, true});
    };
    TestServer roomy;
    const qsizetype callSize = loginCall(roomy).body.size();
    const qsizetype answerSize = roomy.exchange(loginCall(roomy)).body.size();
    // Room for the call and what it decodes, and for half its answer: the session has begun when the
    // answer finds no room.
    const qsizetype memory = callSize * (HttpServer::kDecodedPerByte + 1) + answerSize / 2;
    TestServer server({}, [&](standin::Options& options) { options.requestMemory = memory; });
    const wire::Message answer = server.exchange(loginCall(server));
    ASSERT_EQ(answer.status(), 200);
    EXPECT_EQ(answer.body.size(), answerSize);
    const QByteArray session = answer.header("Set-Cookie").split(';').first();
    ASSERT_FALSE(session.isEmpty());
    wire::Message next = wire::remoteCall("kelo.yumo.course.CourseService", "getAllBabyTeachers", {});
    next.head += "\r\nCookie: " + session;
    EXPECT_TRUE(platform::amf3::decode(server.exchange(next).body).value()["data"].isList());

    // A fetch changes nothing, so it is refused as before.
    const QByteArray picture(memory + 1, 'p');
    EXPECT_EQ(server.exchange(wire::request("GET", '/' + server.store(picture).toUtf8())).status(), 503);
}

TEST(HttpConnections, AHandlerHearsThatItsClientHasGone) {
    std::promise<bool> atFirst;
    std::promise<void> closed;
    std::promise<void> heard;
    HttpServer http(0, 5000, 1024 * 1024, [&](const standin::HttpRequest& request) {
        atFirst.set_value(request.isClientGone());
        closed.get_future().wait();
        while (!request.isClientGone()) std::this_thread::yield();
        heard.set_value();
        return standin::HttpResponse{};
    });
    http.start();
    {
        const wire::Socket client(wire::Socket::connectTo(http.port()));
        client.write(wire::request("GET", "/slow").bytes());
        EXPECT_FALSE(atFirst.get_future().get()) << "it waits for its answer";
    }
    closed.set_value();
    heard.get_future().wait();
}

}  // namespace
}  // namespace test

/*
 * Exchanges real HTTP over a loopback socket and checks both ends: the raw bytes that reach the
 * server and the response handed to the callback. A test scripts the server through `answer_` or
 * `answers_`, sends with `exchange`, then looks into `requests_`. The server lives on the test's
 * own event loop, so it accepts and answers nothing until the host is settled or waited on.
 * Timeouts follow the host's clock, which a test moves by hand.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <optional>
#include <vector>

#include "support/platform/test_host.h"
#include "support/printers.h"

namespace platform {
namespace {

/// Talks to a bare socket that writes the next of `answers_`, or else `answer_`, after each whole request and
/// hangs up. While `isHolding_`, it keeps the connections in `held_` unanswered.
class HttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        // With no port given the system picks a free one, which `url` then asks the server for. If
        // listening fails, the fatal assertion keeps the test body from running.
        ASSERT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection,
                         [this] { serve(server_.nextPendingConnection()); });
    }

    QString url(const QString& path = "/") const {
        return "http://127.0.0.1:" + QString::number(server_.serverPort()) + path;
    }

    HttpResponse exchange(const HttpRequest& request) {
        std::optional<HttpResponse> result;
        host_.http().send(request, [&](const HttpResponse& response) { result = response; });
        // The callback must not run inside `send` itself; the answer comes in a later turn of the
        // event loop.
        EXPECT_FALSE(result);
        host_.settle();
        // An exchange that has not called back once the host is settled leaves the optional empty,
        // and `value()` then throws instead of passing off a default response as the answer.
        return result.value();
    }

    test::TestHost host_;
    QTcpServer server_;
    QByteArray answer_ = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n\r\nhi";
    QByteArrayList answers_;
    QByteArrayList requests_;
    bool isHolding_ = false;
    // The sockets are children of the server, which deletes them; this list merely points at them.
    std::vector<QTcpSocket*> held_;

    void answer(QTcpSocket* socket) {
        // The list is tested for being empty, not its entry: an empty entry in `answers_` is taken
        // and written as nothing, so the client sees the connection close without a reply.
        socket->write(answers_.isEmpty() ? answer_ : answers_.takeFirst());
        socket->disconnectFromHost();
    }

private:
    void serve(QTcpSocket* socket) {
        // `bytes` belongs to the lambda, so each connection gathers its own request, which may
        // arrive in several pieces.
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, bytes = QByteArray()]() mutable {
            bytes += socket->readAll();
            const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
            const auto length = QRegularExpression("Content-Length: (\\d+)").match(bytes.left(headEnd));
            // A request is whole once the head, the four bytes of the blank line and the announced
            // body are there. For the body "save" that is `headEnd + 4 + 4`. Without a length
            // header the capture is empty and `toInt` gives 0, so a GET ends at its blank line.
            if (headEnd < 0 || bytes.size() < headEnd + 4 + length.captured(1).toInt()) return;
            requests_.append(bytes);
            if (isHolding_) return held_.push_back(socket);
            answer(socket);
        });
    }
};

TEST_F(HttpClientTest, SendsAddressesFormsAndBodiesAsGiven) {
    // The escapes must arrive as they were written: decoded, %26 would split the query in two and
    // %23 would begin a fragment.
    const HttpResponse response = exchange(HttpRequest::get(url("/a?path=x%26y%2B%23%25/z")));
    EXPECT_TRUE(response.ok);
    EXPECT_EQ(response.body, "hi");
    EXPECT_TRUE(requests_.last().startsWith("GET /a?path=x%26y%2B%23%25/z HTTP/1.1"));

    EXPECT_TRUE(exchange(HttpRequest::postForm(url(), {{"a b", "1+1=2&%"}, {"c", "宝"}})).ok);
    EXPECT_TRUE(requests_.last().contains("application/x-www-form-urlencoded"));
    // A bare plus in a form stands for a space, so a real one has to go out as %2B. The character
    // 宝 is sent as its three UTF-8 bytes.
    EXPECT_TRUE(requests_.last().endsWith("\r\n\r\na%20b=1%2B1%3D2%26%25&c=%E5%AE%9D"));

    // The explicit length of 3 keeps the leading zero byte in the pattern. Repeated, it makes a
    // body of 1,500,000 bytes.
    for (const QByteArray& body : {QByteArray(), QByteArray("\0\xFF\n", 3).repeated(500'000)}) {
        EXPECT_TRUE(exchange(HttpRequest::post(url(), body)).ok);
        EXPECT_TRUE(requests_.last().endsWith("\r\n\r\n" + body));
    }
}

TEST_F(HttpClientTest, APostThatGetsNoAnswerIsSentOnce) {
    // `answers_` is empty too, so the server takes the request and hangs up without a word. The
    // client cannot tell whether the save was carried out, and sending it again might carry it out
    // twice.
    answer_.clear();
    EXPECT_FALSE(exchange(HttpRequest::post(url(), "save")).ok);

    answer_ = "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n";
    EXPECT_TRUE(exchange(HttpRequest::post(url(), "next")).ok);
    // One "save" and one "next"; a silent repeat of the first would make three.
    EXPECT_EQ(requests_.size(), 2);
}

/// A server may close a pooled connection just as the next request goes out on it; one that only reads is
/// asked again, a few times at most.
TEST_F(HttpClientTest, AReadThatGetsNoAnswerIsAskedAgain) {
    // A POST on purpose: the flag, not the method, is what permits asking again.
    HttpRequest download = HttpRequest::post(url(), "kuid=1");
    download.onlyReads = true;
    const struct {
        const char* name;
        int unanswered;
        bool ok;
        int requests;
    } cases[] = {
        {"a download", 1, true, 2},
        {"a download that never comes", 5, false, 3},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        requests_.clear();
        // Each empty entry leaves one request unanswered. With one entry the second request falls
        // back to `answer_` and gets "hi"; with five the client gives up after its third request.
        for (int closed = 0; closed < test.unanswered; ++closed) answers_.append(QByteArray());
        const HttpResponse response = exchange(download);
        EXPECT_EQ(response.ok, test.ok);
        EXPECT_EQ(response.body, test.ok ? "hi" : "");
        EXPECT_EQ(requests_.size(), test.requests);
        // Three of the five entries are used up in the last case; leftovers would answer the
        // requests of any case added after it.
        answers_.clear();
    }
}

TEST_F(HttpClientTest, ReportsFailures) {
    answer_ = "HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    EXPECT_EQ(exchange(HttpRequest::get(url())).failure, "HTTP status 404");

    // Ten bytes are announced and four sent before the server hangs up. What did arrive is still
    // handed over, marked as incomplete.
    answer_ = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf";
    const HttpResponse cut = exchange(HttpRequest::get(url()));
    EXPECT_FALSE(cut.ok);
    EXPECT_TRUE(cut.isIncomplete());
    EXPECT_EQ(cut.body, "half");

    // The file does exist, so the failure below has to come from the kind of address and not from
    // a missing file.
    host_.files().write("secret", "x");
    EXPECT_FALSE(exchange(HttpRequest::get("file://" + host_.files().dataFolder() + "/secret")).ok);

    // Taken before the server closes, as a closed one reports port 0.
    const QString address = url();
    server_.close();
    EXPECT_FALSE(exchange(HttpRequest::post(address, "x")).ok);
}

TEST_F(HttpClientTest, SendsTheCookiesOfAServerBackToItUntilTheyAreForgotten) {
    const QByteArray plain = answer_;
    const auto cookieSent = [this] { return requests_.last().contains("\r\nCookie:"); };
    EXPECT_TRUE(exchange(HttpRequest::get(url())).ok);
    EXPECT_FALSE(cookieSent()) << "a server that sets none gets none";

    answer_ =
        "HTTP/1.1 200 OK\r\nConnection: close\r\nSet-Cookie: session=abc; Path=/; HttpOnly\r\n"
        "Set-Cookie: theme=dark\r\nContent-Length: 0\r\n\r\n";
    // The theme cookie names no path and so gets the folder of "/login", which is "/". That is why
    // both cookies go along to "/next".
    EXPECT_TRUE(exchange(HttpRequest::post(url("/login"), "me")).ok);
    answer_ = plain;
    EXPECT_TRUE(exchange(HttpRequest::get(url("/next"))).ok);
    EXPECT_TRUE(requests_.last().contains("\r\nCookie: session=abc; theme=dark\r\n"))
        << requests_.last().toStdString();
    EXPECT_TRUE(exchange(HttpRequest::get("http://localhost:" + url().section(':', -1))).ok);
    EXPECT_FALSE(cookieSent()) << "another host";

    host_.http().forgetCookies();
    EXPECT_TRUE(exchange(HttpRequest::post(url(), "after")).ok);
    EXPECT_FALSE(cookieSent());
}

TEST_F(HttpClientTest, ACancelledExchangeNeverCallsBack) {
    host_.http().cancel(
        host_.http().send(HttpRequest::get(url()), [](const HttpResponse&) { ADD_FAILURE(); }));
    EXPECT_EQ(host_.tasks().pendingCount(), 0);
    // This second exchange also runs the event loop, which gives a stray callback of the cancelled
    // one its chance to fail the test.
    EXPECT_TRUE(exchange(HttpRequest::get(url())).ok);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The location is written as given, so a test can pass a full address or a bare path.
QByteArray redirectTo(const QString& location, int status = 302) {
    return "HTTP/1.1 " + QByteArray::number(status) +
           " Moved\r\nConnection: close\r\nLocation: " + location.toLatin1() +
           "\r\nContent-Length: 0\r\n\r\n";
}

TEST_F(HttpClientTest, AnExchangeWithoutAnAnswerFailsAtItsTimeOutAndALaterAnswerIsDropped) {
    isHolding_ = true;
    HttpRequest request = HttpRequest::post(url(), "save");
    request.timeoutMs = 30'000;
    int answers = 0;
    HttpResponse result;
    host_.http().send(request, [&](const HttpResponse& response) {
        ++answers;
        result = response;
    });
    // The clock is moved once the request has reached the server, so that the timeout meets a sent
    // exchange and not one still connecting.
    host_.waitUntil([&] { return held_.size() == 1; });
    host_.advance(29'999);
    EXPECT_EQ(answers, 0);
    host_.advance(1);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(result.failure.isEmpty());
    EXPECT_EQ(host_.clock().timerCount(), 0);

    // Answered late, and left open by this end: only the client's hanging up closes it.
    held_.front()->write(answer_);
    host_.waitUntil([&] { return held_.front()->state() == QAbstractSocket::UnconnectedState; });
    EXPECT_EQ(answers, 1);
    // The POST that timed out was not sent a second time.
    EXPECT_EQ(requests_.size(), 1);

    isHolding_ = false;
    const HttpResponse inTime = exchange(request);
    EXPECT_TRUE(inTime.ok) << inTime.failure.toStdString();
    EXPECT_EQ(host_.clock().timerCount(), 0) << "an answer in time ends the timer";
}

TEST_F(HttpClientTest, OnlyADownloadFollowsOneRedirectOnTheSameHost) {
    QTcpServer elsewhere;
    ASSERT_TRUE(elsewhere.listen(QHostAddress::LocalHost));
    // The same address on another port, which has to count as elsewhere.
    const QString otherPort = "http://127.0.0.1:" + QString::number(elsewhere.serverPort()) + "/b";
    HttpRequest download = HttpRequest::get(url("/a"));
    download.redirects = HttpRequest::Redirects::OneToSameHost;

    answers_ = {redirectTo(url("/b"))};
    HttpResponse response = exchange(download);
    EXPECT_TRUE(response.ok);
    EXPECT_EQ(response.body, "hi");
    EXPECT_TRUE(requests_.last().startsWith("GET /b "));

    answers_ = {redirectTo("/b", 301)};
    EXPECT_TRUE(exchange(download).ok) << "a location on the same host";

    HttpRequest form = HttpRequest::postForm(url("/a"), {{"kuid", "57"}});
    form.redirects = HttpRequest::Redirects::OneToSameHost;
    // These two statuses keep the method and the body, so the form can be repeated as it was.
    // After 301, 302 or 303 a client may or must turn to GET, which would lose the fields.
    for (const int status : {307, 308}) {
        requests_.clear();
        answers_ = {redirectTo("/b", status)};
        EXPECT_TRUE(exchange(form).ok) << status;
        ASSERT_EQ(requests_.size(), 2);
        EXPECT_TRUE(requests_.last().startsWith("POST /b "));
        EXPECT_TRUE(requests_.last().endsWith("\r\n\r\nkuid=57"));
    }

    struct Refused {
        HttpRequest request;
        QByteArrayList answers;
    };
    // Each row lists just the answers that should be used up. A redirect followed once too often
    // would reach `answer_` and succeed, with one request more than the row has answers. The rows
    // that build their request in place leave `redirects` at its default, under which the first
    // redirect already ends the exchange.
    const std::vector<Refused> refused{
        {download, {redirectTo(otherPort)}},
        {download, {redirectTo(url("/b")), redirectTo(url("/c"))}},
        {HttpRequest::get(url("/a")), {redirectTo(url("/b"))}},
        {HttpRequest::post(url("/a"), "save"), {redirectTo(url("/b"), 301)}},
        {HttpRequest::post(url("/a"), "save"), {redirectTo(url("/b"), 307)}},
        {form, {redirectTo(url("/b"), 301)}},
        {form, {redirectTo(url("/b"), 302)}},
        {form, {redirectTo(url("/b"), 303)}},
        {form, {redirectTo(url("/b"), 307), redirectTo(url("/c"), 307)}},
    };
    for (const Refused& refusal : refused) {
        SCOPED_TRACE(&refusal - refused.data());
        requests_.clear();
        answers_ = refusal.answers;
        response = exchange(refusal.request);
        EXPECT_FALSE(response.ok);
        EXPECT_FALSE(response.failure.isEmpty());
        EXPECT_EQ(requests_.size(), refusal.answers.size());
    }
    EXPECT_FALSE(elsewhere.hasPendingConnections());
}

}  // namespace
}  // namespace platform

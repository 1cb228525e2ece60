#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <optional>

#include "support/platform/test_host.h"
#include "support/printers.h"

namespace platform {
namespace {

/// Talks to a bare socket that writes `answer_` after each whole request and hangs up.
class HttpClientTest : public testing::Test {
protected:
    void SetUp() override {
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
        EXPECT_FALSE(result);
        host_.settle();
        return result.value();
    }

    test::TestHost host_;
    QTcpServer server_;
    QByteArray answer_ = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n\r\nhi";
    QByteArrayList requests_;

private:
    void serve(QTcpSocket* socket) {
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, bytes = QByteArray()]() mutable {
            bytes += socket->readAll();
            const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
            const auto length = QRegularExpression("Content-Length: (\\d+)").match(bytes.left(headEnd));
            if (headEnd < 0 || bytes.size() < headEnd + 4 + length.captured(1).toInt()) return;
            requests_.append(bytes);
            socket->write(answer_);
            socket->disconnectFromHost();
        });
    }
};

TEST_F(HttpClientTest, SendsAddressesFormsAndBodiesAsGiven) {
    const HttpResponse response = exchange(HttpRequest::get(url("/a?path=x%26y%2B%23%25/z")));
    EXPECT_TRUE(response.ok);
    EXPECT_EQ(response.body, "hi");
    EXPECT_TRUE(requests_.last().startsWith("GET /a?path=x%26y%2B%23%25/z HTTP/1.1"));

    EXPECT_TRUE(exchange(HttpRequest::postForm(url(), {{"a b", "1+1=2&%"}, {"c", "宝"}})).ok);
    EXPECT_TRUE(requests_.last().contains("application/x-www-form-urlencoded"));
    EXPECT_TRUE(requests_.last().endsWith("\r\n\r\na%20b=1%2B1%3D2%26%25&c=%E5%AE%9D"));

    for (const QByteArray& body : {QByteArray(), QByteArray("\0\xFF\n", 3).repeated(500'000)}) {
        EXPECT_TRUE(exchange(HttpRequest::post(url(), body)).ok);
        EXPECT_TRUE(requests_.last().endsWith("\r\n\r\n" + body));
    }
}

TEST_F(HttpClientTest, APostThatGetsNoAnswerIsSentOnce) {
    answer_.clear();
    EXPECT_FALSE(exchange(HttpRequest::post(url(), "save")).ok);

    answer_ = "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n";
    EXPECT_TRUE(exchange(HttpRequest::post(url(), "next")).ok);
    EXPECT_EQ(requests_.size(), 2);
}

TEST_F(HttpClientTest, ReportsFailures) {
    answer_ = "HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    EXPECT_EQ(exchange(HttpRequest::get(url())).failure, "HTTP status 404");

    answer_ = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf";
    const HttpResponse cut = exchange(HttpRequest::get(url()));
    EXPECT_FALSE(cut.ok);
    EXPECT_TRUE(cut.isIncomplete());
    EXPECT_EQ(cut.body, "half");

    host_.files().write("secret", "x");
    EXPECT_FALSE(exchange(HttpRequest::get("file://" + host_.files().dataFolder() + "/secret")).ok);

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
    EXPECT_TRUE(exchange(HttpRequest::get(url())).ok);
}

}  // namespace
}  // namespace platform

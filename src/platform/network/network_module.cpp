// The module of the exchanges with web servers, which the platform loads by the first request.

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "platform/net/network.h"

namespace platform {
namespace {

constexpr int kFirstRedirectStatus = 300;
constexpr int kFirstErrorStatus = 400;

/// A body that cannot be rewound. Qt silently repeats a request when the server closes the connection without
/// answering, which would save a record twice; with this body it has to report the failure.
class SendOnceBody : public QIODevice {
public:
    explicit SendOnceBody(QByteArray bytes) : bytes_(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return bytes_.size() - sent_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 size = std::min(maxSize, bytesAvailable());
        if (size == 0) return -1;
        std::copy_n(bytes_.constData() + sent_, size, data);
        sent_ += size;
        return size;
    }
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

private:
    QByteArray bytes_;
    qint64 sent_ = 0;
};

/// The system's proxy, except for this machine itself.
class ProxyChooser : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        const QString host = query.peerHostName();
        if (host == "localhost" || QHostAddress(host).isLoopback()) return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

/// Qt would also read local files for a request.
bool isWebAddress(const QUrl& url) {
    return url.scheme() == "http" || url.scheme() == "https";
}

bool isSameHost(const QUrl& url, const QUrl& other) {
    return url.scheme() == other.scheme() && url.host() == other.host() && url.port(0) == other.port(0);
}

/// A redirect is followed only where the request allows it; any other ends the exchange with its status.
void limitRedirects(QNetworkRequest& head, HttpRequest::Redirects redirects) {
    if (redirects == HttpRequest::Redirects::None) {
        head.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    } else {
        head.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::UserVerifiedRedirectPolicy);
        head.setMaximumRedirectsAllowed(1);
    }
}

void checkRedirects(QNetworkReply* reply) {
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, from = reply->url()](const QUrl& to) {
        if (isSameHost(from, to)) {
            Q_EMIT reply->redirectAllowed();
        } else {
            reply->abort();
        }
    });
}

QNetworkReply* startRequest(QNetworkAccessManager& network, const QUrl& url, const HttpRequest& request) {
    QNetworkRequest head(url);
    head.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The platform keeps the cookies, so that a logout can drop them.
    head.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    head.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (!request.cookies.isEmpty()) head.setRawHeader("Cookie", request.cookies);
    limitRedirects(head, request.redirects);
    if (request.method == HttpRequest::Method::Get) return network.get(head);

    head.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    head.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
    head.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // The server may drop an idle connection just as the next POST, which cannot be repeated, goes out.
    head.setRawHeader("Connection", "close");
    auto body = std::make_unique<SendOnceBody>(request.body);
    QNetworkReply* reply = network.post(head, body.get());
    body.release()->setParent(reply);
    return reply;
}

HttpResponse readResponse(QNetworkReply& reply) {
    HttpResponse response;
    response.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.isReadable()) response.body = reply.readAll();
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid()) response.bytesExpected = length.toLongLong();
    for (const QNetworkCookie& cookie :
         reply.header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>()) {
        response.cookies.emplace_back(cookie.name(), cookie.value());
    }

    if (response.status >= kFirstRedirectStatus) {
        response.failure = "HTTP status " + QString::number(response.status);
    } else if (reply.error() != QNetworkReply::NoError) {
        response.failure = reply.errorString();
    } else if (response.status == 0 || response.isIncomplete()) {
        response.failure = "The response broke off";
    } else {
        response.ok = true;
    }
    return response;
}

class QtTransfer : public Network::Transfer {
public:
    ~QtTransfer() override {
        QObject::disconnect(finished);
        if (!reply) return;
        reply->abort();
        reply->deleteLater();
    }

    /// What is already on its way when the transfer goes is dropped.
    std::shared_ptr<bool> alive = std::make_shared<bool>();
    /// Null when the address was refused.
    QNetworkReply* reply = nullptr;
    QMetaObject::Connection finished;
};

class QtNetwork : public Network {
public:
    QtNetwork() { network_.setProxyFactory(new ProxyChooser); }

    std::unique_ptr<Transfer> start(const HttpRequest& request, Done done) override {
        auto transfer = std::make_unique<QtTransfer>();
        const auto deliver = [alive = std::weak_ptr(transfer->alive), done = std::move(done)](auto answer) {
            if (const auto holding = alive.lock()) done(answer());
        };
        if (const QUrl url(request.url); isWebAddress(url)) {
            QNetworkReply* reply = transfer->reply = startRequest(network_, url, request);
            if (request.redirects != HttpRequest::Redirects::None) checkRedirects(reply);
            transfer->finished = QObject::connect(
                reply, &QNetworkReply::finished, &network_,
                [reply, deliver] { deliver([reply] { return readResponse(*reply); }); },
                Qt::QueuedConnection);
        } else {
            QMetaObject::invokeMethod(
                &network_,
                [deliver] { deliver([] { return HttpResponse{.failure = "Not a web address"}; }); },
                Qt::QueuedConnection);
        }
        return transfer;
    }

private:
    QNetworkAccessManager network_;
};

}  // namespace
}  // namespace platform

platform::Network* yumodoNetwork() {
    static platform::QtNetwork network;
    return &network;
}

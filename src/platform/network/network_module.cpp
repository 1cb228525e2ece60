// The module of the exchanges with web servers, which the platform loads by the first request.

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/net/network.h"

namespace platform {
namespace {

constexpr int kFirstErrorStatus = 400;
/// The redirects that keep the method and the body; the others turn a POST into a GET without its body.
constexpr int kTemporaryRedirect = 307;
constexpr int kPermanentRedirect = 308;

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

/// Where a redirect that the request may follow leads: to the same host, and for a POST only by a status
/// that sends its body again. Nothing for any other answer, which ends the exchange with its status.
std::optional<QUrl> redirectTarget(const QNetworkReply& reply, const HttpRequest& request) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < HttpResponse::kFirstRedirectStatus || status >= kFirstErrorStatus) return std::nullopt;
    const bool keepsBody = status == kTemporaryRedirect || status == kPermanentRedirect;
    if (request.method == HttpRequest::Method::Post && !keepsBody) return std::nullopt;
    const QByteArray location = reply.rawHeader("Location");
    if (location.isEmpty()) return std::nullopt;
    const QUrl to = reply.url().resolved(QUrl::fromEncoded(location));
    if (!isSameHost(reply.url(), to)) return std::nullopt;
    return to;
}

/// A request that only reads, whose connection closed before any answer came: as one that the server had
/// closed while it lay idle in the pool. Nothing was done, and asking again is safe. Qt itself would send the
/// request again, but not a body that cannot be rewound.
bool closedUnanswered(const QNetworkReply& reply, const HttpRequest& request) {
    const QNetworkReply::NetworkError error = reply.error();
    return (request.method == HttpRequest::Method::Get || request.onlyReads) &&
           (error == QNetworkReply::RemoteHostClosedError || error == QNetworkReply::ContentReSendError) &&
           !reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() &&
           reply.rawHeaderList().isEmpty();
}

QNetworkReply* startRequest(QNetworkAccessManager& network, const QUrl& url, const HttpRequest& request) {
    QNetworkRequest head(url);
    head.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The platform keeps the cookies, so that a logout can drop them.
    head.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    head.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (!request.cookies.isEmpty()) head.setRawHeader("Cookie", request.cookies);
    // Redirects are followed here, where the rules for a POST and its body are ours.
    head.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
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

    if (response.status >= HttpResponse::kFirstRedirectStatus) {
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
    ~QtTransfer() override { end(); }

    void end() {
        QObject::disconnect(finished);
        if (!reply) return;
        reply->abort();
        reply->deleteLater();
        reply = nullptr;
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
        if (const QUrl url(request.url); isWebAddress(url)) {
            const int redirects = request.redirects == HttpRequest::Redirects::OneToSameHost ? 1 : 0;
            send(*transfer, url, request, std::move(done), {.redirects = redirects, .resends = kMostResends});
        } else {
            QMetaObject::invokeMethod(
                &network_,
                [alive = std::weak_ptr(transfer->alive), done = std::move(done)] {
                    if (!alive.expired()) done({.failure = "Not a web address"});
                },
                Qt::QueuedConnection);
        }
        return transfer;
    }

private:
    /// What a transfer may still do before it reports.
    struct Leeway {
        int redirects = 0;
        int resends = 0;
    };
    /// Each connection of the pool may have been closed by the server meanwhile.
    static constexpr int kMostResends = 2;

    /// Asks `url`, follows the redirects that `redirectTarget` allows, and asks again when
    /// `closedUnanswered`.
    void send(QtTransfer& transfer, const QUrl& url, const HttpRequest& request, Done done, Leeway leeway) {
        QNetworkReply* reply = transfer.reply = startRequest(network_, url, request);
        transfer.finished = QObject::connect(
            reply, &QNetworkReply::finished, &network_,
            [this, reply, url, request, done = std::move(done), leeway, transfer = &transfer,
             alive = std::weak_ptr(transfer.alive)] {
                // What is already on its way when the transfer goes is dropped.
                if (alive.expired()) return;
                if (const auto to = leeway.redirects > 0 ? redirectTarget(*reply, request) : std::nullopt) {
                    transfer->end();
                    return send(*transfer, *to, request, done, {leeway.redirects - 1, leeway.resends});
                }
                if (leeway.resends > 0 && closedUnanswered(*reply, request)) {
                    transfer->end();
                    return send(*transfer, url, request, done, {leeway.redirects, leeway.resends - 1});
                }
                done(readResponse(*reply));
            },
            Qt::QueuedConnection);
    }

    QNetworkAccessManager network_;
};

}  // namespace
}  // namespace platform

platform::Network* yumodoNetwork() {
    static platform::QtNetwork network;
    return &network;
}

/*
 * Sends requests and keeps a record of each until it is answered, times out or is cancelled.
 * `send` stores the record under a new id before it starts the transfer. The answer and the
 * time-out both end in `finish`, which takes the record out, so the first one wins and the other
 * finds nothing. Cookies are kept by origin and stored before the callback runs, so a request sent
 * from it already carries them.
 */
#include "platform/net/http_client.h"

#include <QUrl>
#include <utility>

#include "platform/device/clock.h"
#include "platform/device/tasks.h"
#include "platform/net/network.h"
#include "platform/value/object.h"

namespace platform {
namespace {

QString originOf(const QString& url) {
    // `port()` is -1 when the URL names none, so such a key ends in ":-1".
    const QUrl parsed(url);
    return parsed.scheme() + "://" + parsed.host() + ':' + QString::number(parsed.port());
}

}  // namespace

struct HttpClient::Exchange {
    Exchange(Tasks& tasks, Clock& clock, Callback callback, QString origin)
        : ticket(tasks), clock(clock), onDone(std::move(callback)), origin(std::move(origin)) {}
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange() {
        // 0 means that no time-out was scheduled.
        if (timer != 0) clock.cancel(timer);
    }

    Tasks::Ticket ticket;
    Clock& clock;
    Callback onDone;
    QString origin;
    std::unique_ptr<Network::Transfer> transfer;
    int timer = 0;
};

HttpClient::HttpClient(Tasks& tasks, Clock& clock) : tasks_(tasks), clock_(clock) {}

HttpClient::~HttpClient() {
    cancelAll();
}

void HttpClient::cancelAll() {
    // What a dropped callback holds may cancel other exchanges while it goes.
    std::exchange(exchanges_, {}).clear();
}

void HttpClient::forgetCookies() {
    cookies_.clear();
}

int HttpClient::send(const HttpRequest& request, Callback onDone) {
    const int id = ++lastId_;
    const QString origin = originOf(request.url);
    Exchange& exchange =
        *exchanges_.emplace(id, std::make_unique<Exchange>(tasks_, clock_, std::move(onDone), origin))
             .first->second;
    // Holds the id and not the exchange, which may be gone by the time of the report.
    const auto report = [this, id](const HttpResponse& response) { finish(id, response); };
    if (request.timeoutMs > 0) {
        // Finishing ends the transfer, which drops whatever the server sends later.
        exchange.timer =
            clock_.schedule(request.timeoutMs, [report] { report({.failure = "No answer in time"}); });
    }
    if (Network* network = Network::load()) {
        HttpRequest withCookies = request;
        QByteArrayList pairs;
        for (const auto& [name, value] : cookies_[origin]) pairs.append(name + '=' + value);
        withCookies.cookies = pairs.join("; ");
        exchange.transfer = network->start(withCookies, report);
    } else {
        // This task belongs to no exchange and can outlast the client, hence the weak pointer.
        tasks_.post([report, alive = std::weak_ptr(alive_)] {
            if (!alive.expired()) report({.failure = "No network"});
        });
    }
    return id;
}

void HttpClient::cancel(int id) {
    // Takes the entry out before destroying it, so that a callback's captures may call `cancel`
    // again as they go.
    exchanges_.extract(id);
}

void HttpClient::finish(int id, const HttpResponse& response) {
    runTurn([&] {
        // `entry` keeps the callback alive while it runs, even if it cancels everything.
        const auto entry = exchanges_.extract(id);
        if (!entry) return;
        Cookies& kept = cookies_[entry.mapped()->origin];
        for (const auto& [name, value] : response.cookies) kept.insert_or_assign(name, value);
        if (entry.mapped()->onDone) entry.mapped()->onDone(response);
    });
}

}  // namespace platform

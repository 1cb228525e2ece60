#include "platform/net/http_client.h"

#include <utility>

#include "platform/device/clock.h"
#include "platform/device/tasks.h"
#include "platform/net/network.h"
#include "platform/value/object.h"

namespace platform {

struct HttpClient::Exchange {
    Exchange(Tasks& tasks, Clock& clock, Callback callback)
        : ticket(tasks), clock(clock), onDone(std::move(callback)) {}
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange() {
        if (timer != 0) clock.cancel(timer);
    }

    Tasks::Ticket ticket;
    Clock& clock;
    Callback onDone;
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

int HttpClient::send(const HttpRequest& request, Callback onDone) {
    const int id = ++lastId_;
    Exchange& exchange =
        *exchanges_.emplace(id, std::make_unique<Exchange>(tasks_, clock_, std::move(onDone))).first->second;
    const auto report = [this, id](const HttpResponse& response) { finish(id, response); };
    if (request.timeoutMs > 0) {
        // Finishing ends the transfer, which drops whatever the server sends later.
        exchange.timer =
            clock_.schedule(request.timeoutMs, [report] { report({.failure = "No answer in time"}); });
    }
    if (Network* network = Network::load()) {
        exchange.transfer = network->start(request, report);
    } else {
        tasks_.post([report, alive = std::weak_ptr(alive_)] {
            if (!alive.expired()) report({.failure = "No network"});
        });
    }
    return id;
}

void HttpClient::cancel(int id) {
    exchanges_.extract(id);
}

void HttpClient::finish(int id, const HttpResponse& response) {
    runTurn([&] {
        const auto entry = exchanges_.extract(id);
        if (entry && entry.mapped()->onDone) entry.mapped()->onDone(response);
    });
}

}  // namespace platform

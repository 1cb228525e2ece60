#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/net/http_request.h"
#include "platform/net/http_response.h"

namespace platform {

/// The exchanges with web servers. They live in a module of their own, which the first request loads: the
/// network library, and the proxy and sign-on libraries below it, would slow every start, while the first
/// screen asks nothing of a server. The module knows nothing of the rest of the platform.
class Network {
public:
    /// One request on its way. Destroying it ends the exchange without an answer.
    class Transfer {
    public:
        virtual ~Transfer() = default;
    };
    using Done = std::function<void(const HttpResponse&)>;

    virtual ~Network() = default;

    /// Calls `done` once, in a later turn, unless the transfer has gone. Only http and https addresses are
    /// asked; others fail. A POST is never repeated. The time-out is the caller's.
    virtual std::unique_ptr<Transfer> start(const HttpRequest& request, Done done) = 0;

    /// The module beside the program, loaded by the first call. Null when it cannot be loaded, which the
    /// log tells once.
    static Network* load();
    /// The module in that folder, or null.
    static Network* loadFrom(const QString& folder);
};

}  // namespace platform

/// What the module exports: its one instance, which lasts as long as the program.
extern "C" platform::Network* yumodoNetwork();

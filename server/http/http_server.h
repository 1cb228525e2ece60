#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <thread>

#include "server/http/message.h"

namespace standin {

/// HTTP on the loopback interface, for the programs of this machine. It bounds what a request may hold,
/// refuses requests that a web page of another host makes, and cuts byte ranges out of what the handler
/// answers. Each connection has a thread of its own and one request, which must arrive whole in time.
class HttpServer {
public:
    /// Called on several threads at once.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// The request line and the headers together.
    static constexpr qsizetype kLargestHead = qsizetype{64} * 1024;
    /// A multipart form, which carries a picture.
    static constexpr qsizetype kLargestForm = qsizetype{16} * 1024 * 1024;
    /// The fields of a form: an upload has three. Each costs far more to keep than its few bytes.
    static constexpr int kMostFormFields = 16;
    /// Any other body: a remote call, which the longest texts that a call may carry fit many times over, or a
    /// small form.
    static constexpr qsizetype kLargestBody = qsizetype{1} * 1024 * 1024;
    /// Connections beyond these wait to be accepted.
    static constexpr int kMostConnections = 1024;

    /// Takes the port, or any free one for 0; throws when it cannot. A client that has not sent its whole
    /// request `requestMs` after connecting is cut off. The requests under way may hold `memory` bytes
    /// together in their bodies and their answers; one that finds no room is refused as long as that lasts.
    HttpServer(int port, int requestMs, qsizetype memory, Handler handler);
    ~HttpServer();

    void start();
    int port() const { return port_; }
    QString address() const;

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
    int port_;
    std::thread listener_;
};

}  // namespace standin

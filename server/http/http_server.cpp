#include "server/http/http_server.h"

#include <httplib.h>

#include <QDebug>
#include <algorithm>

#include "server/types.h"

namespace standin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kWorkerCount = 8;

HttpRequest withoutBody(const httplib::Request& source) {
    return {.isPost = source.method == "POST",
            .path = QString::fromStdString(source.path),
            .query = QString::fromStdString(source.target).section('?', 1)};
}

/// Reads the body into the request. An oversized one is read to its end and dropped, so that the client gets
/// to hear the refusal.
HttpStatus readBody(const httplib::Request& source, const httplib::ContentReader& reader,
                    HttpRequest& request) {
    qsizetype total = 0;
    const auto fits = [&](std::size_t size) {
        total += static_cast<qsizetype>(size);
        return total <= HttpServer::kLargestBody;
    };
    QByteArray* target = &request.body;
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        if (fits(part.name.size())) target = &request.parts[QString::fromStdString(part.name)];
        return true;
    };
    const auto receive = [&](const char* data, std::size_t size) {
        if (fits(size)) target->append(data, static_cast<qsizetype>(size));
        return true;
    };
    const bool isComplete = source.is_multipart_form_data() ? reader(beginPart, receive) : reader(receive);
    if (!fits(0)) return kPayloadTooLarge;
    return isComplete ? kOk : kBadRequest;
}

/// Cuts the response down to one range, whose missing ends are -1, and answers its Content-Range.
std::string cutToRange(HttpResponse& response, httplib::Range range) {
    const ssize_t size = response.body.size();
    const bool isTail = range.first < 0;
    const ssize_t first = isTail ? std::max<ssize_t>(size - range.second, 0) : range.first;
    const ssize_t last = isTail || range.second < 0 ? size - 1 : std::min(range.second, size - 1);
    if (first > last) {
        response = {kRangeNotSatisfiable};
        return "bytes */" + std::to_string(size);
    }
    response.status = kPartialContent;
    response.body = response.body.sliced(first, last - first + 1);
    return "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(size);
}

void send(HttpResponse response, const httplib::Request& source, httplib::Response& target) {
    // Taken away from the library, which would cut errors too and promise bytes beyond the end.
    const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(source).ranges, {});
    if (response.status == kOk && source.method != "POST") {
        target.set_header("Accept-Ranges", "bytes");
        if (ranges.size() == 1) target.set_header("Content-Range", cutToRange(response, ranges.front()));
    }
    target.status = response.status;
    if (!response.body.isEmpty()) {
        target.set_content(response.body.constData(), response.body.size(),
                           response.contentType.toStdString());
    }
}

}  // namespace

class HttpServer::Engine : public httplib::Server {
public:
    explicit Engine(HttpServer::Handler handler) : handler_(std::move(handler)) {
        new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
        // One request a connection: no idle client holds a worker or delays the stop.
        set_keep_alive_max_count(1);
        set_tcp_nodelay(true);
        // The library's default would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });

        Get(".*", [this](const httplib::Request& source, httplib::Response& target) {
            send(answer(withoutBody(source)), source, target);
        });
        Post(".*", [this](const httplib::Request& source, httplib::Response& target,
                          const httplib::ContentReader& reader) {
            HttpRequest request = withoutBody(source);
            const HttpStatus status = readBody(source, reader, request);
            send(status == kOk ? answer(request) : HttpResponse{status}, source, target);
        });
    }

    ~Engine() override {
        // Still open when the server never started.
        if (svr_sock_ != INVALID_SOCKET) close(svr_sock_);
    }

    int bindLoopback(int port) {
        const int bound = port == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, port) ? port : -1;
        if (bound < 0) throw Error(QString("cannot listen on port %1").arg(port));
        // A screenful of pictures is asked for at once, which overflows the library's backlog of five.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

private:
    HttpResponse answer(const HttpRequest& request) const {
        try {
            return handler_(request);
        } catch (const std::exception& failure) {
            qWarning() << request.path << "failed:" << failure.what();
            return {kServerError};
        }
    }

    HttpServer::Handler handler_;
};

HttpServer::HttpServer(int port, Handler handler)
    : engine_(std::make_unique<Engine>(std::move(handler))), port_(engine_->bindLoopback(port)) {}

HttpServer::~HttpServer() {
    if (!listener_.joinable()) return;
    engine_->stop();
    listener_.join();
}

void HttpServer::start() {
    listener_ = std::thread([this] { engine_->listen_after_bind(); });
    // A stop that came before this point would be missed.
    while (!engine_->is_running()) std::this_thread::yield();
}

QString HttpServer::address() const {
    return QString("%1:%2").arg(kLoopback).arg(port_);
}

}  // namespace standin

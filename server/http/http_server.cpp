#include "server/http/http_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDebug>
#include <QHostAddress>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <string_view>
#include <vector>

#include "server/types.h"

namespace standin {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
/// How long each write of a response may wait for the client to take more.
constexpr std::chrono::seconds kWriteWait(5);
/// How long a connection may keep its thread before it sends anything. The programs of this machine send
/// their request as they connect, and so many connections that a program keeps open without a word keep
/// the others waiting to be accepted for so much shorter.
constexpr std::chrono::seconds kFirstBytesWait(1);

/// Repeats a system call that a signal interrupts.
template <class SystemCall>
auto uninterrupted(SystemCall call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

/// Whether the socket becomes ready for the events before the time is up.
bool waitFor(int socket, short events, Clock::duration time) {
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(time).count();
    if (ms <= 0) return false;
    pollfd entry{.fd = socket, .events = events, .revents = 0};
    return uninterrupted([&] { return poll(&entry, 1, static_cast<int>(ms)); }) > 0;
}

constexpr std::size_t kChunk = 4096;
constexpr std::string_view kEndOfHead = "\r\n\r\n";
/// A form with room for its part headers and boundaries, after the largest head.
constexpr auto kLargestRequest =
    static_cast<std::size_t>(HttpServer::kLargestHead + HttpServer::kLargestForm + HttpServer::kLargestHead);

/// An answer without a body, before the library has read a request.
std::string emptyAnswer(HttpStatus status, std::string_view reason) {
    return "HTTP/1.1 " + std::to_string(status) + ' ' + std::string(reason) +
           "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
}

/// A connection as the library reads and writes it. Reading ends at a deadline for the whole request, however
/// slowly its bytes trickle in, and after as many bytes as the largest request may have, so that nothing the
/// library keeps of a request can grow beyond that.
class ConnectionStream : public httplib::Stream {
public:
    enum class Head { Whole, TooLarge, CutOff };

    ConnectionStream(socket_t socket, Clock::time_point deadline) : socket_(socket), deadline_(deadline) {}

    /// Takes in the request line and the headers before the library reads them, so that it never holds more
    /// than `largest` bytes of them.
    Head readHead(std::size_t largest) {
        std::size_t searched = 0;
        for (;;) {
            const std::string_view held(buffer_.data(), end_);
            if (const std::size_t end = held.find(kEndOfHead, searched); end != std::string_view::npos) {
                return end + kEndOfHead.size() <= largest ? Head::Whole : Head::TooLarge;
            }
            if (held.size() > largest) return Head::TooLarge;
            searched = held.size() - std::min(held.size(), kEndOfHead.size() - 1);
            if (!receive()) return Head::CutOff;
        }
    }

    bool is_readable() const override {
        return start_ < end_ || waitFor(socket_, POLLIN, deadline_ - Clock::now());
    }
    bool is_writable() const override { return waitFor(socket_, POLLOUT, kWriteWait); }

    ssize_t read(char* data, size_t size) override {
        if (start_ == end_) {
            start_ = end_ = 0;
            if (!receive()) return -1;
        }
        const std::size_t count = std::min(size, end_ - start_);
        std::copy_n(buffer_.data() + start_, count, data);
        start_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, size_t size) override {
        if (!is_writable()) return -1;
        return uninterrupted([&] { return send(socket_, data, size, MSG_NOSIGNAL); });
    }

    void writeAll(std::string_view bytes) {
        for (ssize_t count = 0; !bytes.empty() && count >= 0; bytes.remove_prefix(count)) {
            count = write(bytes.data(), bytes.size());
        }
    }

    /// Drops what the client still sends after the answer, until it closes or the deadline, so that a client
    /// that is refused before it has sent everything gets to read the refusal rather than a reset.
    void drain() const {
        std::array<char, kChunk> sink{};
        if (start_ == end_ && recv(socket_, sink.data(), 1, MSG_PEEK | MSG_DONTWAIT) <= 0) return;
        ::shutdown(socket_, SHUT_WR);
        while (waitFor(socket_, POLLIN, deadline_ - Clock::now()) &&
               uninterrupted([&] { return recv(socket_, sink.data(), sink.size(), 0); }) > 0) {
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        addressOf(getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        addressOf(getsockname, ip, port);
    }
    socket_t socket() const override { return socket_; }

private:
    /// Appends what the client sends next; false at its end, after the largest request and at the deadline.
    bool receive() {
        if (received_ >= kLargestRequest || !waitFor(socket_, POLLIN, deadline_ - Clock::now())) return false;
        if (buffer_.size() < end_ + kChunk) buffer_.resize(end_ + kChunk);
        const ssize_t count = uninterrupted([&] { return recv(socket_, buffer_.data() + end_, kChunk, 0); });
        if (count <= 0) return false;
        end_ += static_cast<std::size_t>(count);
        received_ += static_cast<std::size_t>(count);
        return true;
    }

    void addressOf(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (query(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
            inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()) == nullptr) {
            return;
        }
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    socket_t socket_;
    Clock::time_point deadline_;
    /// The head while it is being taken in, then what the library has not read yet.
    std::vector<char> buffer_ = std::vector<char>(kChunk);
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    std::size_t received_ = 0;
};

/// A thread for each connection, so that a slow client keeps no other waiting. Beyond a bound, the next
/// connection waits to be accepted until one ends.
class ConnectionThreads : public httplib::TaskQueue {
public:
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> serve) override {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return running_ < HttpServer::kMostConnections; });
        threads_.remove_if([](Worker& worker) {
            if (worker.isDone) worker.thread.join();
            return worker.isDone;
        });
        ++running_;
        Worker& worker = threads_.emplace_back();
        worker.thread = std::thread([this, &worker, serve = std::move(serve)] {
            serve();
            const std::lock_guard done(mutex_);
            worker.isDone = true;
            --running_;
            ended_.notify_all();
        });
    }

    /// Waits for the connections to end.
    void shutdown() override {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return running_ == 0; });
        for (Worker& worker : threads_) worker.thread.join();
        threads_.clear();
    }

private:
    struct Worker {
        std::thread thread;
        bool isDone = false;
    };

    std::mutex mutex_;
    std::condition_variable ended_;
    std::list<Worker> threads_;
    int running_ = 0;
};

/// "a=1; b=2", from every Cookie header of the request.
QHash<QByteArray, QByteArray> cookiesOf(const httplib::Request& source) {
    QHash<QByteArray, QByteArray> cookies;
    const auto [first, last] = source.headers.equal_range("Cookie");
    for (auto header = first; header != last; ++header) {
        for (const QByteArray& pair : QByteArray::fromStdString(header->second).split(';')) {
            const qsizetype equals = pair.indexOf('=');
            if (equals > 0) cookies.insert(pair.left(equals).trimmed(), pair.mid(equals + 1).trimmed());
        }
    }
    return cookies;
}

/// The connection of this thread's request, which has a thread of its own.
thread_local socket_t connection = INVALID_SOCKET;

/// Whether the client has closed the connection, after its whole request has arrived.
bool isClosed(socket_t socket) {
    pollfd entry{.fd = socket, .events = POLLIN | POLLRDHUP, .revents = 0};
    if (uninterrupted([&] { return poll(&entry, 1, 0); }) <= 0) return false;
    if ((entry.revents & (POLLHUP | POLLERR | POLLRDHUP)) != 0) return true;
    char next = 0;
    return uninterrupted([&] { return recv(socket, &next, 1, MSG_PEEK | MSG_DONTWAIT); }) == 0;
}

HttpRequest withoutBody(const httplib::Request& source) {
    return {.isPost = source.method == "POST",
            .path = QString::fromStdString(source.path),
            .query = QString::fromStdString(source.target).section('?', 1),
            .cookies = cookiesOf(source),
            .isClientGone = [socket = connection] { return isClosed(socket); }};
}

/// Digits alone, or nothing.
bool isDecimal(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// Whether the name of a Host header, or of an Origin without its scheme, is "localhost" or a loopback
/// address, with a port or without: what the programs of this machine call the server. A web page that a
/// rebound host name has brought here names that host instead.
bool isLoopbackAuthority(const QByteArray& authority) {
    const bool isBracketed = authority.startsWith('[');
    const qsizetype hostEnd = isBracketed ? authority.indexOf(']') + 1 : authority.indexOf(':');
    // An address that opens a bracket closes it.
    if (isBracketed && hostEnd <= 0) return false;
    const QByteArray host = hostEnd <= 0 ? authority : authority.left(hostEnd);
    const QByteArray port = authority.mid(host.size());
    const bool isPort =
        port.isEmpty() || (port.size() > 1 && port.startsWith(':') &&
                           isDecimal(std::string_view(port.constData(), port.size()).substr(1)));
    const QString name = QString::fromLatin1(isBracketed ? host.sliced(1).chopped(1) : host);
    return isPort && (name.compare("localhost", Qt::CaseInsensitive) == 0 || QHostAddress(name).isLoopback());
}

/// Why a request is refused before its body is read; `kOk` when it is not.
HttpStatus refusalOf(const httplib::Request& source) {
    if (source.get_header_value_count("Host") != 1) return kBadRequest;
    // Two lengths, or one that the library reads as some number, let the server and a proxy before it
    // disagree on where the body ends.
    if (source.get_header_value_count("Content-Length") > 1 ||
        !isDecimal(source.get_header_value("Content-Length"))) {
        return kBadRequest;
    }
    if (!isLoopbackAuthority(QByteArray::fromStdString(source.get_header_value("Host")))) return kMisdirected;
    // A browser names the page that makes a request; the app and the tools of this machine name none.
    if (source.has_header("Origin")) {
        const QByteArray origin = QByteArray::fromStdString(source.get_header_value("Origin"));
        const qsizetype scheme = origin.indexOf("://");
        if (scheme < 0 || !isLoopbackAuthority(origin.mid(scheme + 3))) return kForbidden;
    }
    // Unpacked, a small body could fill the memory.
    const auto [first, last] = source.headers.equal_range("Content-Encoding");
    if (std::any_of(first, last, [](const auto& header) { return header.second != "identity"; })) {
        return kUnsupportedMediaType;
    }
    const bool isChunked = source.has_header("Transfer-Encoding");
    const bool hasBody = isChunked || (source.has_header("Content-Length") &&
                                       source.get_header_value("Content-Length") != "0");
    if (source.method != "POST") return hasBody ? kPayloadTooLarge : kOk;
    // The library keeps each line of a chunked body whole, however long, and the app sends none.
    return isChunked ? kLengthRequired : kOk;
}

/// The bytes that the requests under way hold, in their bodies and their answers, which all connections
/// share.
class RequestMemory {
public:
    explicit RequestMemory(qsizetype most) : most_(most) {}

    /// Bytes that one request holds until it ends.
    class Share {
    public:
        explicit Share(RequestMemory& memory) : memory_(memory) {}
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share() { memory_.held_ -= taken_; }

        /// False, taking nothing, when the others hold too much for so many more.
        bool take(qsizetype size) {
            for (qsizetype held = memory_.held_; held + size <= memory_.most_;) {
                if (memory_.held_.compare_exchange_weak(held, held + size)) {
                    taken_ += size;
                    return true;
                }
            }
            return false;
        }
        /// Takes the bytes whatever the others hold, for what must be kept however full the memory is.
        void takeAnyway(qsizetype size) {
            memory_.held_ += size;
            taken_ += size;
        }

    private:
        RequestMemory& memory_;
        qsizetype taken_ = 0;
    };

private:
    const qsizetype most_;
    std::atomic<qsizetype> held_ = 0;
};

/// Reads the body into the request. An oversized one, or one for which the bodies under way leave no room, is
/// read to its end and dropped, so that the client gets to hear the refusal.
HttpStatus readBody(const httplib::Request& source, const httplib::ContentReader& reader,
                    HttpRequest& request, RequestMemory::Share& share) {
    const bool isForm = source.is_multipart_form_data();
    const qsizetype largest = isForm ? HttpServer::kLargestForm : HttpServer::kLargestBody;
    qsizetype total = 0;
    int fields = 0;
    bool isShort = false;
    QByteArray* target = &request.body;
    const auto fits = [&](std::size_t size) {
        total += static_cast<qsizetype>(size);
        return total <= largest && fields <= HttpServer::kMostFormFields && !isShort;
    };
    // Memory is counted as the buffers take it: a buffer that grows takes a new block each time, and the
    // allocator may keep the blocks that it left.
    const auto taken = [&](qsizetype size) {
        isShort = !share.take(size);
        if (isShort) {
            request.body = {};
            request.parts = {};
            target = &request.body;
        }
    };
    // A whole body is taken at once when its size is known, with room for what the handler decodes of it.
    bool isLength = false;
    const qsizetype length =
        QByteArray::fromStdString(source.get_header_value("Content-Length")).toLongLong(&isLength);
    if (!isForm && isLength && length > 0 && length <= largest) {
        request.body.reserve(length);
        taken(request.body.capacity() + length * HttpServer::kDecodedPerByte);
    }
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        ++fields;
        if (fits(part.name.size())) {
            target = &request.parts[QString::fromStdString(part.name)];
            taken(static_cast<qsizetype>(part.name.size()));
        }
        return true;
    };
    const auto receive = [&](const char* data, std::size_t size) {
        if (fits(size)) {
            const qsizetype capacity = target->capacity();
            target->append(data, static_cast<qsizetype>(size));
            if (target->capacity() != capacity) taken(target->capacity());
        }
        return true;
    };
    const bool isComplete = isForm ? reader(beginPart, receive) : reader(receive);
    if (total > largest || fields > HttpServer::kMostFormFields) return kPayloadTooLarge;
    if (isShort) return kUnavailable;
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

/// An answer's body until it has been written.
struct HeldBody {
    explicit HeldBody(RequestMemory& memory, QByteArray bytes) : share(memory), bytes(std::move(bytes)) {}

    RequestMemory::Share share;
    QByteArray bytes;
};

void send(HttpResponse response, const httplib::Request& source, httplib::Response& target,
          RequestMemory& memory) {
    // Taken away from the library, which would cut errors too and promise bytes beyond the end.
    const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(source).ranges, {});
    if (response.status == kOk && source.method != "POST") {
        target.set_header("Accept-Ranges", "bytes");
        if (ranges.size() == 1) target.set_header("Content-Range", cutToRange(response, ranges.front()));
    }
    target.status = response.status;
    if (!response.cookie.isEmpty()) target.set_header("Set-Cookie", response.cookie.toStdString());
    if (response.body.isEmpty()) return;
    // A client that reads slowly keeps the body for as long, so the answers count with the requests. The
    // answer of a POST tells what its work, which is done, has done, so it is never refused: the requests
    // that come after it are, until it has been written.
    auto held = std::make_shared<HeldBody>(memory, std::move(response.body));
    if (source.method == "POST") {
        held->share.takeAnyway(held->bytes.size());
    } else if (!held->share.take(held->bytes.size())) {
        target.headers.clear();
        target.status = kUnavailable;
        return;
    }
    target.set_content_provider(static_cast<std::size_t>(held->bytes.size()),
                                response.contentType.toStdString(),
                                [held](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                    return sink.write(held->bytes.constData() + offset, length);
                                });
}

}  // namespace

class HttpServer::Engine : public httplib::Server {
public:
    Engine(int requestMs, qsizetype memory, HttpServer::Handler handler)
        : requestTime_(std::chrono::milliseconds(requestMs)), memory_(memory), handler_(std::move(handler)) {
        new_task_queue = [] { return new ConnectionThreads; };
        set_tcp_nodelay(true);
        set_pre_routing_handler([](const httplib::Request& source, httplib::Response& target) {
            target.status = refusalOf(source);
            return target.status == kOk ? HandlerResponse::Unhandled : HandlerResponse::Handled;
        });
        // The library's default would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });

        Get(".*", [this](const httplib::Request& source, httplib::Response& target) {
            send(answer(withoutBody(source)), source, target, memory_);
        });
        Post(".*", [this](const httplib::Request& source, httplib::Response& target,
                          const httplib::ContentReader& reader) {
            RequestMemory::Share share(memory_);
            HttpRequest request = withoutBody(source);
            const HttpStatus status = readBody(source, reader, request, share);
            send(status == kOk ? answer(request) : HttpResponse{status}, source, target, memory_);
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
    /// One request a connection, so that no idle client holds a thread or delays the stop.
    bool process_and_close_socket(socket_t socket) override {
        ConnectionStream stream(socket, Clock::now() + requestTime_);
        connection = socket;
        bool isServed = false;
        // One that has asked nothing by then gets no answer.
        if (waitFor(socket, POLLIN, std::min<Clock::duration>(kFirstBytesWait, requestTime_))) {
            if (stream.readHead(HttpServer::kLargestHead) == ConnectionStream::Head::TooLarge) {
                stream.writeAll(emptyAnswer(kHeadersTooLarge, "Request Header Fields Too Large"));
            } else {
                bool isClosed = false;
                isServed = process_request(stream, true, isClosed, nullptr);
            }
        }
        stream.drain();
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return isServed;
    }

    HttpResponse answer(const HttpRequest& request) const {
        try {
            return handler_(request);
        } catch (const std::exception& failure) {
            qWarning() << request.path << "failed:" << failure.what();
            return {kServerError};
        }
    }

    Clock::duration requestTime_;
    RequestMemory memory_;
    HttpServer::Handler handler_;
};

HttpServer::HttpServer(int port, int requestMs, qsizetype memory, Handler handler)
    : engine_(std::make_unique<Engine>(requestMs, memory, std::move(handler))),
      port_(engine_->bindLoopback(port)) {}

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

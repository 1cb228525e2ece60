/*
 * Builds HTTP messages as plain bytes and moves them over blocking loopback sockets. `request` and
 * `response` both end in `message`, which adds the length that `Socket::read` later relies on to
 * find the end of a body. `exchange` ties it together: connect, write, read one message, close. A
 * `Socket` owns its descriptor, and failures after listening show as missing data, not as
 * exceptions.
 */
#include "support/server/wire.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "platform/amf3/amf3.h"

namespace test::wire {
namespace {

constexpr QByteArrayView kEndOfHead = "\r\n\r\n";

Message message(const QByteArray& firstLine, const QByteArrayList& headers, const QByteArray& body) {
    // The length is taken from the body given here; changing the body afterwards leaves the head
    // announcing the old size.
    const QByteArrayList lines{firstLine, "Connection: close",
                               "Content-Length: " + QByteArray::number(body.size())};
    return {(lines + headers).join("\r\n"), body};
}

sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

int newSocket() {
    return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

/// Repeats a system call that a signal interrupts.
template <class SystemCall>
auto uninterrupted(SystemCall call) {
    // `call` runs again only for EINTR; any other failure goes back to the caller with `errno`
    // untouched.
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

bool receiveMore(int descriptor, QByteArray& received) {
    std::array<char, 65536> buffer;
    const ssize_t count = uninterrupted([&] { return recv(descriptor, buffer.data(), buffer.size(), 0); });
    if (count > 0) received.append(buffer.data(), count);
    // False stands for an orderly end (0) as well as for an error (-1).
    return count > 0;
}

}  // namespace

QByteArray Message::header(const QByteArray& name) const {
    for (const QByteArray& line : head.split('\n')) {
        // Names match in any case, and the colon keeps "Content" from matching "Content-Length".
        // Trimming also takes off the "\r" that splitting at "\n" leaves behind.
        if (line.toLower().startsWith(name.toLower() + ':')) return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

QByteArray Message::word(int index) const {
    // `value` gives an empty word past the end, which is how `status` comes to 0 for an empty
    // message.
    return head.split(' ').value(index);
}

Message request(const QByteArray& method, const QByteArray& target, const QByteArray& body,
                const QByteArrayList& headers) {
    const bool hasHost = std::any_of(headers.begin(), headers.end(),
                                     [](const QByteArray& header) { return header.startsWith("Host:"); });
    return message(method + ' ' + target + " HTTP/1.1",
                   hasHost ? headers : QByteArrayList{"Host: 127.0.0.1"} + headers, body);
}

Message response(int status, const QByteArray& body) {
    return message("HTTP/1.1 " + QByteArray::number(status) + " Scripted", {}, body);
}

Message remoteCall(const QString& classPath, const QString& methodName, const platform::Array& args,
                   int kuid) {
    const platform::Record call{
        {"kuid", kuid}, {"classPath", classPath}, {"methodName", methodName}, {"args", args}};
    return request("POST", "/amf3", platform::amf3::encode(call));
}

Message exchange(int port, const Message& request) {
    const Socket socket(Socket::connectTo(port));
    socket.write(request.bytes());
    return socket.read().value_or(Message());
}

Socket::~Socket() {
    close(descriptor_);
}

int Socket::listenOnAnyPort() {
    const int descriptor = newSocket();
    // Port 0 lets the system pick a free one, which `port` reads back.
    const sockaddr_in address = loopback(0);
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(descriptor, SOMAXCONN) != 0) {
        throw std::system_error(errno, std::generic_category(), "listen");
    }
    return descriptor;
}

int Socket::connectTo(int port) {
    const int descriptor = newSocket();
    const sockaddr_in address = loopback(port);
    // A refused connection shows when nothing can be read from it.
    uninterrupted(
        [&] { return connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address); });
    return descriptor;
}

int Socket::accept() const {
    return uninterrupted([this] { return accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC); });
}

int Socket::port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

std::optional<Message> Socket::read() const {
    QByteArray received;
    while (!received.contains(kEndOfHead)) {
        if (!receiveMore(descriptor_, received)) return std::nullopt;
    }
    const qsizetype headSize = received.indexOf(kEndOfHead);
    // Bytes that came along with the head start the body: of 100 received with an 80-byte head, 16
    // are left after the 4 of the separator.
    Message message{received.left(headSize), received.mid(headSize + kEndOfHead.size())};
    // Without the header this is 0, so nothing more is read.
    const qsizetype length = message.header("Content-Length").toLongLong();
    while (message.body.size() < length) {
        if (!receiveMore(descriptor_, message.body)) return std::nullopt;
    }
    return message;
}

void Socket::waitForBytes(std::optional<std::chrono::milliseconds> longest) const {
    pollfd waited{descriptor_, POLLIN, 0};
    // For `poll`, -1 means no time limit.
    const int timeout = longest ? static_cast<int>(longest->count()) : -1;
    uninterrupted([&] { return poll(&waited, 1, timeout); });
}

bool Socket::hasBytes() const {
    pollfd waited{descriptor_, POLLIN, 0};
    return uninterrupted([&] { return poll(&waited, 1, 0); }) > 0;
}

void Socket::write(const QByteArray& bytes) const {
    for (QByteArrayView rest = bytes; !rest.isEmpty();) {
        const ssize_t count =
            uninterrupted([&] { return send(descriptor_, rest.data(), rest.size(), MSG_NOSIGNAL); });
        if (count < 0) return;
        // `send` may take only part of the bytes, so the loop goes on with what is left.
        rest = rest.sliced(count);
    }
}

void Socket::shutDown() const {
    // Wakes a thread blocked on the socket but keeps the descriptor, which only the destructor
    // closes.
    shutdown(descriptor_, SHUT_RDWR);
}

}  // namespace test::wire

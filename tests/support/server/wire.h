#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <chrono>
#include <optional>

#include "platform/value/value.h"

// Blocking HTTP on loopback, byte for byte, so that tests see and shape exactly what travels.
namespace test::wire {

/// A request or a response. Only a body with a Content-Length is understood.
struct Message {
    /// The first line and the headers, without the empty line after them.
    QByteArray head;
    QByteArray body;

    /// Empty when there is no such header.
    QByteArray header(const QByteArray& name) const;
    /// A word of the first line: the method and the target of a request, the version and status of a
    /// response.
    QByteArray word(int index) const;
    /// 0 when nothing was answered.
    int status() const { return word(1).toInt(); }
    QByteArray bytes() const { return head + "\r\n\r\n" + body; }
};

/// With "Host: 127.0.0.1" unless the headers name a host.
Message request(const QByteArray& method, const QByteArray& target, const QByteArray& body = {},
                const QByteArrayList& headers = {});
Message response(int status, const QByteArray& body = {});
/// The request of one remote call.
Message remoteCall(const QString& classPath, const QString& methodName, const platform::Array& args,
                   int kuid = 0);

/// Sends a request to a loopback port and answers the response, which is empty when none came.
Message exchange(int port, const Message& request);

/// A connected or listening socket.
class Socket {
public:
    explicit Socket(int descriptor) : descriptor_(descriptor) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    /// These answer a descriptor for the constructor; `accept` answers -1 once the socket is shut down.
    static int listenOnAnyPort();
    static int connectTo(int port);
    int accept() const;

    int port() const;
    /// Nothing when the connection ends before the message does.
    std::optional<Message> read() const;
    /// Waits until the first bytes have come, or the connection has ended, and takes none of them; at most as
    /// long as given, when a time is given.
    void waitForBytes(std::optional<std::chrono::milliseconds> longest = {}) const;
    /// Whether bytes have come, or the connection has ended, without waiting.
    bool hasBytes() const;
    void write(const QByteArray& bytes) const;
    /// Ends the connection, and any wait on it in another thread.
    void shutDown() const;

private:
    int descriptor_;
};

}  // namespace test::wire

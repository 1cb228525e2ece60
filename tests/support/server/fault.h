#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "platform/value/value.h"
#include "support/server/wire.h"

namespace test {

/// What `TestServer` does with a request in place of simply passing it on.
struct Fault {
    /// Passes the request on to the stand-in and answers its response.
    using Forward = std::function<wire::Message()>;

    /// Answers the bytes to send back. It runs on a thread of the server.
    std::function<QByteArray(const Forward&)> respond;
    bool isHeld = false;

    /// @name The stand-in never sees the request.
    /// @{
    static Fault data(const platform::Value& data);
    static Fault error(const platform::Value& message);
    /// A whole reply record, for any mix of `data`, `error` and `warning`.
    static Fault reply(const platform::Value& reply);
    /// Status 200 with these bytes.
    static Fault body(const QByteArray& bytes);
    static Fault emptyBody();
    static Fault garbage();
    static Fault status(int status);
    /// Closes the connection without a word.
    static Fault dropped();
    /// Sends the client elsewhere: a status such as 301 or 302 with this `Location`.
    static Fault redirect(const QByteArray& location, int status = 302);
    /// @}

    /// @name The stand-in handles the request.
    /// @{
    static Fault warning(const QString& message);
    /// Breaks off half way through the announced body.
    static Fault truncated();
    /// Sends the first half of the body, announced as the whole: a file that the server had not finished.
    static Fault cutShort();
    /// Lets a function change the reply record in place, on a thread of the server.
    static Fault rewrite(std::function<void(const platform::Value& reply)> change);
    static Fault none();
    /// @}

    /// Keeps the request waiting until `TestServer::release`, and then goes on as given.
    static Fault held(Fault then = none());
};

}  // namespace test

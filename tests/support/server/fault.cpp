/*
 * Builds the scripted answers that a server thread plays for a request. Each one wraps a function
 * that is handed a `forward` callback. Those built on `sending` ignore it, so the request goes no
 * further, while the others call it once and pass on or alter what came back. Replies given as
 * values go through `reply`, `body` and `sending`, which add the encoding and the HTTP head in
 * turn.
 */
#include "support/server/fault.h"

#include "platform/amf3/amf3.h"

namespace test {

using platform::Record;
using platform::Value;
namespace amf3 = platform::amf3;

namespace {

Fault sending(const QByteArray& bytes) {
    return {[bytes](const Fault::Forward&) { return bytes; }};
}

}  // namespace

Fault Fault::data(const Value& data) {
    return reply(Record{{"data", data}});
}

Fault Fault::error(const Value& message) {
    return reply(Record{{"error", message}});
}

Fault Fault::reply(const Value& reply) {
    return body(amf3::encode(reply));
}

Fault Fault::body(const QByteArray& bytes) {
    return sending(wire::response(200, bytes).bytes());
}

Fault Fault::emptyBody() {
    return body({});
}

Fault Fault::garbage() {
    return body("<html>Please sign in to use this network</html>");
}

Fault Fault::status(int status) {
    return sending(wire::response(status).bytes());
}

Fault Fault::dropped() {
    return sending({});
}

Fault Fault::redirect(const QByteArray& location, int status) {
    wire::Message response = wire::response(status);
    response.head += "\r\nLocation: " + location;
    return sending(response.bytes());
}

Fault Fault::warning(const QString& message) {
    return rewrite([message](const Value& reply) { reply.set("warning", message); });
}

Fault Fault::truncated() {
    return {[](const Forward& forward) {
        wire::Message response = forward();
        // The head stays as forwarded, so a 100-byte body leaves as 50 bytes under a
        // Content-Length of 100.
        response.body.truncate(response.body.size() / 2);
        return response.bytes();
    }};
}

Fault Fault::cutShort() {
    return {[](const Forward& forward) {
        const QByteArray body = forward().body;
        return wire::response(200, body.left(body.size() / 2)).bytes();
    }};
}

Fault Fault::rewrite(std::function<void(const Value& reply)> change) {
    return {[change = std::move(change)](const Forward& forward) {
        const wire::Message forwarded = forward();
        // A body that does not decode becomes an empty record, so `change` still has something to
        // write into.
        const Value reply = amf3::decode(forwarded.body).value_or(Record());
        change(reply);
        wire::Message response = wire::response(200, amf3::encode(reply));
        // A login keeps its session.
        if (const QByteArray cookie = forwarded.header("Set-Cookie"); !cookie.isEmpty()) {
            response.head += "\r\nSet-Cookie: " + cookie;
        }
        return response.bytes();
    }};
}

Fault Fault::none() {
    return {[](const Forward& forward) { return forward().bytes(); }};
}

Fault Fault::held(Fault then) {
    // Only the flag changes, so a held fault still answers exactly as `then` would.
    then.isHeld = true;
    return then;
}

}  // namespace test

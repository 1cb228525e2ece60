#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>

namespace standin {

enum HttpStatus {
    kOk = 200,
    kPartialContent = 206,
    kBadRequest = 400,
    kUnauthorized = 401,
    kForbidden = 403,
    kNotFound = 404,
    kConflict = 409,
    kLengthRequired = 411,
    kPayloadTooLarge = 413,
    kUnsupportedMediaType = 415,
    kRangeNotSatisfiable = 416,
    kMisdirected = 421,
    kHeadersTooLarge = 431,
    kServerError = 500,
    kUnavailable = 503,
};

/// A GET or a POST.
struct HttpRequest {
    bool isPost = false;
    /// Decoded, without the query.
    QString path;
    /// What follows the "?", as it was sent.
    QString query;
    /// The body, unless it is a multipart form.
    QByteArray body;
    /// The fields and files of a multipart form, by name.
    QHash<QString, QByteArray> parts;
    /// The values of the cookies that came with it, by name.
    QHash<QByteArray, QByteArray> cookies;
    /// Whether the client has closed its connection, so that an answer would go nowhere; never when unset.
    std::function<bool()> isClientGone;
};

struct HttpResponse {
    HttpStatus status = kOk;
    QByteArray contentType;
    QByteArray body;
    /// A cookie to set, in the form of the Set-Cookie header; none when empty.
    QByteArray cookie;
};

}  // namespace standin

#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace platform {

/// Names and values, in the order in which they are sent.
using FormFields = std::vector<std::pair<QString, QString>>;

/// What to ask of an HTTP server. Escapes in `url` are sent as they stand.
struct HttpRequest {
    enum class Method { Get, Post };
    /// A redirect that is not followed ends the exchange as a failure. A POST follows only a 307 or 308,
    /// which send its body again; the others would turn it into a GET without it.
    enum class Redirects { None, OneToSameHost };

    static HttpRequest get(QString url);
    static HttpRequest post(QString url, QByteArray body, QString contentType = "application/octet-stream");
    /// A POST of a URL-encoded form.
    static HttpRequest postForm(QString url, const FormFields& fields);

    QString url;
    Method method = Method::Get;
    QString contentType;
    QByteArray body;
    /// "name=value; name=value", sent as the Cookie header unless empty. `HttpClient` fills it in.
    QByteArray cookies;
    Redirects redirects = Redirects::None;
    /// A POST that changes nothing on the server, as a download, is asked again like a GET when its
    /// connection closes before any answer.
    bool onlyReads = false;
    /// Milliseconds after which the exchange fails as when the server cannot be reached; 0 for none.
    double timeoutMs = 0;
};

/// The text with the %XX escapes of its UTF-8 bytes in place of all but letters, digits, - . _ ~ and `keep`.
QString percentEncode(const QString& text, const QByteArray& keep = {});

/// "name=value&name=value", with names and values escaped.
QByteArray encodeForm(const FormFields& fields);

}  // namespace platform

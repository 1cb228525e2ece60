/*
 * Builds GET and POST requests; a form is escaped field by field, joined, and sent as the body of
 * an ordinary POST.
 */
#include "platform/net/http_request.h"

#include <QStringList>

namespace platform {

HttpRequest HttpRequest::get(QString url) {
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::post(QString url, QByteArray body, QString contentType) {
    return {.url = std::move(url),
            .method = Method::Post,
            .contentType = std::move(contentType),
            .body = std::move(body)};
}

HttpRequest HttpRequest::postForm(QString url, const FormFields& fields) {
    return post(std::move(url), encodeForm(fields), "application/x-www-form-urlencoded");
}

QString percentEncode(const QString& text, const QByteArray& keep) {
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(keep));
}

QByteArray encodeForm(const FormFields& fields) {
    QStringList pairs;
    // Escaping comes before joining, so a separator inside a value stays data: "a b" with "1&2"
    // gives "a%20b=1%262".
    for (const auto& [name, value] : fields) pairs.append(percentEncode(name) + '=' + percentEncode(value));
    return pairs.join('&').toLatin1();
}

}  // namespace platform

/*
 * Uploads files to a storage service as multipart forms and converts between storage keys,
 * prefixed keys and request addresses. `configure` fills one account record that the whole program
 * shares, and it has to run before the first upload or request. An upload goes from `upload` to
 * `putFile`, which sends the form behind a busy overlay, and the reply ends in `finish`, which
 * calls either `complete` or `ioError`.
 */
#include "framework/tools/qiniu.h"

#include <QDebug>
#include <QRandomGenerator>
#include <utility>

#include "framework/system/alert.h"
#include "framework/system/busy.h"
#include "platform/device/host.h"
#include "platform/net/http_client.h"
#include "platform/value/json.h"

namespace kelo {
namespace {

constexpr int kBoundaryLength = 32;

struct Account {
    QString uploadHost;
    QString rootUrl;
    QString uploadToken;
};

Account& account() {
    static Account configured;
    return configured;
}

QString withoutPrefix(const QString& key) {
    const QLatin1String prefix(Qiniu::kKeyPrefix);
    return key.startsWith(prefix) ? key.mid(prefix.size()) : key;
}

// The boundary must not occur in the data that it separates, which 32 random letters make
// extremely unlikely. The upper bound is exclusive, so the letters run from a to y.
QString randomBoundary() {
    QString boundary;
    for (int i = 0; i < kBoundaryLength; ++i)
        boundary += QChar(QRandomGenerator::global()->bounded('a', 'z'));
    return boundary;
}

platform::HttpRequest uploadRequest(const platform::FormFields& fields, const Qiniu::FileRef& file,
                                    const QString& contentType) {
    const QString boundary = randomBoundary();
    const QString part = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
    QString head;
    for (const auto& [name, value] : fields) head += part + '"' + name + "\"\r\n\r\n" + value + "\r\n";
    head += part + R"("file"; filename=")" + file.name + "\"\r\n";
    head +=
        "Content-Type: " + (contentType.isEmpty() ? "application/octet-stream" : contentType) + "\r\n\r\n";
    // The line break ends the file's bytes, and the two dashes after the boundary mark the end of
    // the whole form.
    const QString tail = "\r\n--" + boundary + "--\r\n";
    // The parts are joined as bytes, because passing the file through a text would alter binary
    // content.
    platform::HttpRequest request =
        platform::HttpRequest::post("http://" + Qiniu::UP_HOST(), head.toUtf8() + file.data + tail.toUtf8(),
                                    "multipart/form-data; boundary=" + boundary);
    request.timeoutMs = Qiniu::kTimeoutMs;
    return request;
}

/// Empty when the upload has failed.
QString storedKey(const platform::HttpResponse& response) {
    if (!response.ok) return {};
    const Value key = platform::json::parse(QString::fromUtf8(response.body)).value_or(Value())["key"];
    return key.isText() ? key.toString() : QString();
}

}  // namespace

// Replaces all three settings at once. References obtained from `UP_HOST` and `rootUrl` point into
// the shared record and show the new values.
void Qiniu::configure(const QString& uploadHost, const QString& fileHost, const QString& uploadToken) {
    account() = {.uploadHost = uploadHost, .rootUrl = "http://" + fileHost + "/", .uploadToken = uploadToken};
}

const QString& Qiniu::UP_HOST() {
    return account().uploadHost;
}

const QString& Qiniu::rootUrl() {
    return account().rootUrl;
}

Value Qiniu::createThumbUrl(const Value& key, int w, int h) {
    if (key.isNull()) return nullptr;
    // Only the suffix goes through `arg`, so a "%1" within the key is left alone. Width 100 and
    // height 50 add "?imageView2/1/w/100/h/50".
    return createOriginalUrl(key).toString() + QString("?imageView2/1/w/%1/h/%2").arg(w).arg(h);
}

Value Qiniu::createOriginalUrl(const Value& key) {
    if (key.isNull()) return nullptr;
    // A key that already has the prefix is stripped first, so the prefix is not doubled and a
    // thumbnail's query is dropped.
    const Value storageKey = key.toString().startsWith(kKeyPrefix) ? getKey(key) : key;
    return kKeyPrefix + storageKey.toString();
}

Value Qiniu::getKey(const Value& url) {
    if (url.isNull()) return nullptr;
    return withoutPrefix(url.toString()).section('?', 0, 0);
}

// Compares bare keys, so a plain key also finds its thumbnail form. Entries that are not texts are
// skipped, and the first of several matches wins.
int Qiniu::indexOf(const Value& images, const Value& key) {
    if (key.isBlank()) return -1;
    const Value wanted = getKey(key);
    for (int i = 0; i < images.size(); ++i) {
        if (images[i].isText() && getKey(images[i]) == wanted) return i;
    }
    return -1;
}

platform::HttpRequest Qiniu::getUrlRequest(const QString& url) {
    // Unlike `getKey`, this keeps what follows "?", so a thumbnail's size reaches the server.
    return platform::HttpRequest::get(rootUrl() + withoutPrefix(url));
}

void Qiniu::upload(const QByteArray& bytes, const QString& fileName, Function complete) {
    auto& uploader = create<Qiniu>();
    uploader.complete = std::move(complete);
    // Without a file name the form still names the file "test", but no key is requested. Only
    // `complete` is set, and it is not called when the upload fails.
    uploader.putFile({bytes, fileName.isEmpty() ? "test" : fileName}, account().uploadToken, fileName);
}

void Qiniu::putFile(const FileRef& fileRef, const QString& uptoken, const QString& key,
                    const QString& contentType, const Record& params, const Record& userParams) {
    platform::FormFields fields;
    for (const auto& [name, value] : params) fields.emplace_back(name, value.textForm());
    for (const auto& [name, value] : userParams) {
        // Members without the "x:" prefix are left out of the form.
        if (name.startsWith("x:")) fields.emplace_back(name, value.textForm());
    }
    fields.emplace_back("token", uptoken);
    if (!key.isEmpty()) fields.emplace_back("key", key);

    Busy::global().show();
    // The captured `Ref` keeps the uploader alive until the reply has been handled.
    platform::Host::current().http().send(uploadRequest(fields, fileRef, contentType),
                                          [self = Ref<Qiniu>(*this)](const platform::HttpResponse& response) {
                                              // A turn of its own, so that a callback that throws does not
                                              // leave the overlay up.
                                              platform::runTurn([&] { self->finish(response); });
                                              Busy::global().close();
                                          });
}

void Qiniu::finish(const platform::HttpResponse& response) const {
    if (const QString key = storedKey(response); !key.isEmpty()) {
        // Passes on the key that the reply names, which need not be the requested one.
        complete.call({key});
        return;
    }
    // A successful response can still fail here, when its body has no text under "key".
    const QString failure = response.ok ? "The store's reply names no key" : response.failure;
    qWarning().noquote() << "Upload failed:" << failure;
    Alert::show("文件上传失败");
    ioError.call({failure});
}

}  // namespace kelo

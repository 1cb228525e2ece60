#include "server/files/picture_store.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>

#include "platform/value/json.h"
#include "server/files/demo_files.h"
#include "server/files/server_files.h"
#include "server/model/secrets.h"
#include "server/store/database.h"

namespace standin {
namespace {

constexpr int kKeyLength = 28;
constexpr int kLargestThumbnailSide = 4096;
constexpr int kJpegQuality = 85;

HttpResponse jsonResponse(HttpStatus status, const Record& body) {
    return {status, "application/json", platform::json::stringify(body).toUtf8()};
}

/// Empty unless the query asks for a thumbnail of a sensible size.
QSize thumbnailSize(const QString& query) {
    const auto match = QRegularExpression("^imageView2/1/w/([0-9]+)/h/([0-9]+)$").match(query);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    return std::max(size.width(), size.height()) <= kLargestThumbnailSide ? size : QSize();
}

/// The largest middle part of the picture that has the thumbnail's proportions, scaled to its size.
QByteArray thumbnail(const QImage& picture, QSize size) {
    const QSize part = size.scaled(picture.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QPoint corner((picture.width() - part.width()) / 2, (picture.height() - part.height()) / 2);
    const QImage scaled =
        picture.copy(QRect(corner, part)).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QBuffer buffer;
    if (scaled.hasAlphaChannel()) {
        scaled.save(&buffer, "PNG");
    } else {
        scaled.save(&buffer, "JPEG", kJpegQuality);
    }
    return buffer.data();
}

}  // namespace

PictureStore::PictureStore(Database& db, QString uploadToken)
    : db_(db), uploadToken_(std::move(uploadToken)) {}

void PictureStore::createTables(Database& db) {
    db.runScript("CREATE TABLE pictures (key TEXT PRIMARY KEY, bytes BLOB NOT NULL)");
}

HttpResponse PictureStore::upload(const HttpRequest& request) {
    if (!isSameSecret(request.parts["token"], uploadToken_.toUtf8())) {
        return jsonResponse(kUnauthorized, {{"error", "bad token"}});
    }
    const QByteArray bytes = request.parts["file"];
    if (bytes.isEmpty()) return jsonResponse(kBadRequest, {{"error", "no file"}});
    const QString key =
        request.parts["key"].isEmpty() ? randomText(kKeyLength) : QString(request.parts["key"]);

    db_.transact([&] { db_.run("INSERT OR IGNORE INTO pictures VALUES (?, ?)", {key, bytes}); });
    // Apps cache a picture by its key for good, so a key keeps its first content.
    if (read(key) != bytes) return jsonResponse(kConflict, {{"error", "the key is taken"}});
    return jsonResponse(kOk, {{"key", key}});
}

HttpResponse PictureStore::fetch(const HttpRequest& request) {
    const QByteArray bytes = read(request.path.mid(1));
    if (bytes.isEmpty() || !request.query.startsWith("imageView2")) return fileResponse(bytes);

    const QSize size = thumbnailSize(request.query);
    const QImage picture = QImage::fromData(bytes);
    return size.isEmpty() || picture.isNull() ? HttpResponse{kBadRequest}
                                              : fileResponse(thumbnail(picture, size));
}

QByteArray PictureStore::read(const QString& key) {
    if (const QString name = demo::nameOfKey(key); !name.isEmpty()) return demo::readFile(name);
    QByteArray bytes;
    db_.transact([&] { bytes = db_.value("SELECT bytes FROM pictures WHERE key = ?", {key}).toBytes(); });
    return bytes;
}

}  // namespace standin

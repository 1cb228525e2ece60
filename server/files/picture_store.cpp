#include "server/files/picture_store.h"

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

HttpResponse jsonResponse(HttpStatus status, const Record& body) {
    return {status, "application/json", platform::json::stringify(body).toUtf8()};
}

/// Empty unless the query asks for a thumbnail of a sensible size.
QSize thumbnailSize(const QString& query) {
    const auto match = QRegularExpression("^imageView2/1/w/([0-9]+)/h/([0-9]+)$").match(query);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    return std::max(size.width(), size.height()) <= kLargestThumbnailSide ? size : QSize();
}

}  // namespace

PictureStore::PictureStore(Database& db, QString uploadToken, qint64 quota)
    : db_(db), uploadToken_(std::move(uploadToken)), quota_(quota) {}

void PictureStore::createTables(Database& db) {
    db.runScript("CREATE TABLE pictures (key TEXT PRIMARY KEY, bytes BLOB NOT NULL)");
}

void PictureStore::addOwners(Database& db) {
    db.runScript(R"(
        ALTER TABLE pictures ADD COLUMN user_id INTEGER NOT NULL DEFAULT 0;
        CREATE INDEX pictures_by_user ON pictures (user_id))");
}

void PictureStore::adopt(Database& db, const QString& key, int userId) {
    db.run("UPDATE pictures SET user_id = ? WHERE key = ? AND user_id = 0", {userId, key});
}

HttpResponse PictureStore::upload(const HttpRequest& request, int userId) {
    if (!isSameSecret(request.parts["token"], uploadToken_.toUtf8())) {
        return jsonResponse(kUnauthorized, {{"error", "bad token"}});
    }
    const QByteArray bytes = request.parts["file"];
    if (bytes.isEmpty()) return jsonResponse(kBadRequest, {{"error", "no file"}});
    const QString key =
        request.parts["key"].isEmpty() ? randomText(kKeyLength) : QString(request.parts["key"]);

    HttpResponse response;
    db_.transact([&] { response = store(key, bytes, userId); });
    return response;
}

/// Within one transaction, so that a refusal leaves nothing behind.
HttpResponse PictureStore::store(const QString& key, const QByteArray& bytes, int userId) {
    // Apps cache a picture by its key for good, so a key keeps its first content.
    if (const QByteArray held = stored(key); !held.isEmpty()) {
        return held == bytes ? jsonResponse(kOk, {{"key", key}})
                             : jsonResponse(kConflict, {{"error", "the key is taken"}});
    }
    // A key is kept as well, and may be as long as the file.
    const qint64 used = db_.value(
                               "SELECT TOTAL(LENGTH(CAST(key AS BLOB)) + LENGTH(bytes)) FROM pictures "
                               "WHERE user_id = ?",
                               {userId})
                            .toNumber();
    if (used + key.toUtf8().size() + bytes.size() > quota_) {
        return jsonResponse(kPayloadTooLarge, {{"error", "over quota"}});
    }
    db_.insert("pictures", {{"key", key}, {"bytes", bytes}, {"user_id", userId}});
    return jsonResponse(kOk, {{"key", key}});
}

HttpResponse PictureStore::fetch(const HttpRequest& request) {
    const QByteArray bytes = read(request.path.mid(1));
    if (bytes.isEmpty() || !request.query.startsWith("imageView2")) return fileResponse(bytes);

    const QSize size = thumbnailSize(request.query);
    return size.isEmpty() ? HttpResponse{kBadRequest} : thumbnails_.make(bytes, size);
}

QByteArray PictureStore::read(const QString& key) {
    if (!demo::nameOfKey(key).isEmpty()) return stored(key);
    QByteArray bytes;
    db_.transact([&] { bytes = stored(key); });
    return bytes;
}

QByteArray PictureStore::stored(const QString& key) {
    if (const QString name = demo::nameOfKey(key); !name.isEmpty()) return demo::readFile(name);
    return db_.value("SELECT bytes FROM pictures WHERE key = ?", {key}).toBytes();
}

}  // namespace standin

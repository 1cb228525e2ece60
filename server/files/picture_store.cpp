#include "server/files/picture_store.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "platform/value/json.h"
#include "server/files/demo_files.h"
#include "server/files/server_files.h"
#include "server/model/secrets.h"
#include "server/model/sms_codes.h"
#include "server/store/database.h"

namespace standin {
namespace {

constexpr int kKeyLength = 28;
constexpr int kLargestThumbnailSide = 4096;
/// How long a picture uploaded before a login waits for the registration that takes it over.
constexpr int kUnadoptedSeconds = 24 * 60 * 60;
/// So many registrations share the allowance before a login, each its own part.
constexpr int kRegistrationsInAllowance = 16;
/// Larger pictures are read beside the calls rather than in their turn, since reading one takes some
/// milliseconds, and only a few at once.
constexpr qint64 kLargePicture = 1024 * 1024;
/// Each holds a read-only connection to the records while it is read.
constexpr int kMostLargeReadsAtOnce = 2;
/// What the large pictures under way may take together, from before they are read until their answers, or
/// their thumbnails, are handed on; from then on the memory of the requests counts them.
constexpr qint64 kLargeReadBudget = qint64{64} * 1024 * 1024;

HttpResponse jsonResponse(HttpStatus status, const Record& body) {
    return {status, "application/json", platform::json::stringify(body).toUtf8()};
}

HttpResponse overQuota() {
    return jsonResponse(kPayloadTooLarge, {{"error", "over quota"}});
}

/// Empty unless the query asks for a thumbnail of a sensible size.
QSize thumbnailSize(const QString& query) {
    const auto match = QRegularExpression("^imageView2/1/w/([0-9]+)/h/([0-9]+)$").match(query);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    return std::max(size.width(), size.height()) <= kLargestThumbnailSide ? size : QSize();
}

}  // namespace

PictureStore::PictureStore(Database& db, QString uploadToken, qint64 quota,
                           std::function<void()> beforeLargeRead)
    : db_(db),
      uploadToken_(std::move(uploadToken)),
      quota_(quota),
      largeReads_(kMostLargeReadsAtOnce, kLargeReadBudget, Thumbnails::kLongestWait),
      beforeLargeRead_(std::move(beforeLargeRead)) {}

void PictureStore::createTables(Database& db) {
    db.runScript("CREATE TABLE pictures (key TEXT PRIMARY KEY, bytes BLOB NOT NULL)");
}

void PictureStore::addOwners(Database& db) {
    db.runScript(R"(
        ALTER TABLE pictures ADD COLUMN user_id INTEGER NOT NULL DEFAULT 0;
        CREATE INDEX pictures_by_user ON pictures (user_id))");
}

void PictureStore::addUploadTimes(Database& db) {
    // Pictures from before have no time: a record may show them, so they stay, and are charged to no one.
    db.runScript(R"(
        ALTER TABLE pictures ADD COLUMN uploaded_at DATETIME;
        ALTER TABLE pictures ADD COLUMN pass_hash TEXT)");
}

void PictureStore::adopt(Database& db, const QString& key, int userId) {
    db.run("UPDATE pictures SET user_id = ? WHERE key = ? AND user_id = 0", {userId, key});
}

HttpResponse PictureStore::upload(const HttpRequest& request, int userId, const QDateTime& now) {
    if (!isSameSecret(request.parts["token"], uploadToken_.toUtf8())) {
        return jsonResponse(kUnauthorized, {{"error", "bad token"}});
    }
    const QByteArray bytes = request.parts["file"];
    if (bytes.isEmpty()) return jsonResponse(kBadRequest, {{"error", "no file"}});
    const QString key =
        request.parts["key"].isEmpty() ? randomText(kKeyLength) : QString(request.parts["key"]);
    const Upload upload{key, bytes, userId, request.cookies.value(SmsCodes::kPassCookie), now};

    HttpResponse response;
    db_.transact([&] { response = store(upload); });
    return response;
}

/// Within one transaction, so that a refusal leaves nothing behind.
HttpResponse PictureStore::store(const Upload& upload) {
    // Apps cache a picture by its key for good, so a key keeps its first content.
    if (const QByteArray held = stored(upload.key); !held.isEmpty()) {
        return held == upload.bytes ? jsonResponse(kOk, {{"key", upload.key}})
                                    : jsonResponse(kConflict, {{"error", "the key is taken"}});
    }
    // A key is kept as well, and may be as long as the file.
    const qint64 size = upload.key.toUtf8().size() + upload.bytes.size();
    QString passHash;
    if (upload.userId != 0) {
        if (used("user_id = ?", {upload.userId}) + size > quota_) return overQuota();
    } else {
        // Before a login, only a registration uploads: its portrait, after the test of its phone's code.
        db_.run("DELETE FROM pictures WHERE user_id = 0 AND uploaded_at < ?",
                {upload.now.addSecs(-kUnadoptedSeconds)});
        passHash = SmsCodes::livePassHash(db_, upload.pass, upload.now);
        if (passHash.isEmpty()) return jsonResponse(kForbidden, {{"error", "log in or register first"}});
        const qint64 share = quota_ / kRegistrationsInAllowance;
        if (used("user_id = 0 AND pass_hash = ?", {passHash}) + size > share ||
            used("user_id = 0 AND uploaded_at IS NOT NULL", {}) + size > quota_) {
            return overQuota();
        }
    }
    db_.insert("pictures", {{"key", upload.key},
                            {"bytes", upload.bytes},
                            {"user_id", upload.userId},
                            {"uploaded_at", upload.now},
                            {"pass_hash", passHash.isEmpty() ? Value(nullptr) : Value(passHash)}});
    return jsonResponse(kOk, {{"key", upload.key}});
}

qint64 PictureStore::used(const QString& condition, const std::vector<Value>& parameters) {
    return static_cast<qint64>(
        db_.value("SELECT TOTAL(LENGTH(CAST(key AS BLOB)) + LENGTH(bytes)) FROM pictures WHERE " + condition,
                  parameters)
            .toNumber());
}

HttpResponse PictureStore::fetch(const HttpRequest& request) {
    const QString key = request.path.mid(1);
    const bool isThumbnail = request.query.startsWith("imageView2");
    const QSize size = thumbnailSize(request.query);
    if (isThumbnail && size.isEmpty()) return {kBadRequest};
    const qint64 fileSize = sizeOf(key);
    // A file is kept until its thumbnail is made, which may wait at the thumbnails' gate for a while: many
    // such requests at once would otherwise each keep a copy.
    std::optional<Gate::Pass> reading;
    if (isThumbnail) {
        reading.emplace(thumbnailReads_, fileSize);
        if (!reading->isAdmitted()) return {kUnavailable};
    }
    std::optional<Gate::Pass> pass;
    if (fileSize > kLargePicture) {
        pass.emplace(largeReads_, fileSize);
        if (!pass->isAdmitted()) return {kUnavailable};
    }
    const QByteArray bytes = pass ? readLarge(key) : read(key);
    if (bytes.isEmpty() || !isThumbnail) return fileResponse(bytes);
    return thumbnails_.make(bytes, size, request.isClientGone);
}

qint64 PictureStore::sizeOf(const QString& key) {
    if (!demo::nameOfKey(key).isEmpty()) return 0;
    qint64 size = 0;
    db_.transact([&] {
        size = static_cast<qint64>(
            db_.value("SELECT LENGTH(bytes) FROM pictures WHERE key = ?", {key}).toNumber());
    });
    return size;
}

QByteArray PictureStore::read(const QString& key) {
    if (!demo::nameOfKey(key).isEmpty()) return stored(key);
    QByteArray bytes;
    db_.transact([&] { bytes = stored(key); });
    return bytes;
}

QByteArray PictureStore::readLarge(const QString& key) {
    if (beforeLargeRead_) beforeLargeRead_();
    return db_.readAlone("SELECT bytes FROM pictures WHERE key = ?", {key}).toBytes();
}

QByteArray PictureStore::stored(const QString& key) {
    if (const QString name = demo::nameOfKey(key); !name.isEmpty()) return demo::readFile(name);
    return db_.value("SELECT bytes FROM pictures WHERE key = ?", {key}).toBytes();
}

}  // namespace standin

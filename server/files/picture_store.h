#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

#include "server/files/gate.h"
#include "server/files/thumbnails.h"
#include "server/http/message.h"
#include "server/types.h"

namespace standin {

class Database;

/// The cloud store for the pictures that users add: its upload form and its public file host. Objects are
/// rows of the database, so a key is never a path. Each user may keep pictures, with their keys, up to a
/// quota. Before a login, only a client that has passed the test of a phone's code may upload, a part of one
/// such allowance that all of them share, and what no registration takes over within a day goes.
class PictureStore {
public:
    /// `beforeLargeRead` is called before each large picture is read, on its thread.
    PictureStore(Database& db, QString uploadToken, qint64 quota, std::function<void()> beforeLargeRead = {});

    static void createTables(Database& db);
    /// Gives the pictures of a data folder from before quotas an owner, the one of uploads before a login.
    static void addOwners(Database& db);
    /// Keeps when each picture came and, before a login, with which registration.
    static void addUploadTimes(Database& db);
    /// Charges a picture that was uploaded before a login, such as the portrait of a registration, to the
    /// user.
    static void adopt(Database& db, const QString& key, int userId);

    /// Stores the form's "file" under its "key", or under a new one, for the user, 0 before a login. Answers
    /// {"key": ...}.
    HttpResponse upload(const HttpRequest& request, int userId, const QDateTime& now);
    /// Answers the object whose key is the path, as a thumbnail when the query is "imageView2/1/w/W/h/H".
    HttpResponse fetch(const HttpRequest& request);

private:
    static constexpr int kMostThumbnailReads = 64;
    static constexpr qint64 kThumbnailReadBudget = qint64{64} * 1024 * 1024;

    struct Upload {
        QString key;
        QByteArray bytes;
        int userId;
        /// The registration's pass, which its client holds in a cookie.
        QByteArray pass;
        QDateTime now;
    };

    /// The bytes of the picture, without reading them; 0 for a demo file or no picture.
    qint64 sizeOf(const QString& key);
    QByteArray read(const QString& key);
    /// The same, for a picture of more than a megabyte.
    QByteArray readLarge(const QString& key);
    /// The same, within a transaction.
    QByteArray stored(const QString& key);
    HttpResponse store(const Upload& upload);
    /// The bytes of the pictures that meet the condition, keys included.
    qint64 used(const QString& condition, const std::vector<Value>& parameters);

    Database& db_;
    QString uploadToken_;
    qint64 quota_;
    Thumbnails thumbnails_;
    /// A large picture passes it before it is read, and leaves when its answer is handed on.
    Gate largeReads_;
    std::function<void()> beforeLargeRead_;
    /// The files that thumbnail requests hold from their reading until their answer.
    Gate thumbnailReads_{kMostThumbnailReads, kThumbnailReadBudget, Thumbnails::kLongestWait};
};

}  // namespace standin

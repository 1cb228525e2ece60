#pragma once

#include <QString>

#include "server/files/thumbnails.h"
#include "server/http/message.h"

namespace standin {

class Database;

/// The cloud store for the pictures that users add: its upload form and its public file host. Objects are
/// rows of the database, so a key is never a path. Each user may keep pictures, with their keys, up to a
/// quota.
class PictureStore {
public:
    PictureStore(Database& db, QString uploadToken, qint64 quota);

    static void createTables(Database& db);
    /// Gives the pictures of a data folder from before quotas an owner, the one of uploads before a login.
    static void addOwners(Database& db);
    /// Charges a picture that was uploaded before a login, such as the portrait of a registration, to the
    /// user.
    static void adopt(Database& db, const QString& key, int userId);

    /// Stores the form's "file" under its "key", or under a new one, for the user, 0 before a login. Answers
    /// {"key": ...}.
    HttpResponse upload(const HttpRequest& request, int userId);
    /// Answers the object whose key is the path, as a thumbnail when the query is "imageView2/1/w/W/h/H".
    HttpResponse fetch(const HttpRequest& request);

private:
    QByteArray read(const QString& key);
    /// The same, within a transaction.
    QByteArray stored(const QString& key);
    HttpResponse store(const QString& key, const QByteArray& bytes, int userId);

    Database& db_;
    QString uploadToken_;
    qint64 quota_;
    Thumbnails thumbnails_;
};

}  // namespace standin

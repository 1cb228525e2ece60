#pragma once

#include <QString>

#include "server/http/message.h"

namespace standin {

class Database;

/// The cloud store for the pictures that users add: its upload form and its public file host. Objects are
/// rows of the database, so a key is never a path.
class PictureStore {
public:
    PictureStore(Database& db, QString uploadToken);

    static void createTables(Database& db);

    /// Stores the form's "file" under its "key", or under a new one, and answers {"key": ...}.
    HttpResponse upload(const HttpRequest& request);
    /// Answers the object whose key is the path, as a thumbnail when the query is "imageView2/1/w/W/h/H".
    HttpResponse fetch(const HttpRequest& request);

private:
    QByteArray read(const QString& key);

    Database& db_;
    QString uploadToken_;
};

}  // namespace standin

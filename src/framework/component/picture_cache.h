#pragma once

#include <QByteArray>
#include <QString>

namespace kelo {

/// The files in the private storage that keep downloaded and uploaded pictures, byte for byte and for good.
class PictureCache {
public:
    static QString pathOfFileId(const QString& id);
    /// Of a storage key, with or without a query. Whatever the key holds, the file lies directly in the
    /// cache's folder. Empty for a key that cannot name a file.
    static QString pathOfKey(const QString& key);

    static bool has(const QString& path);
    /// Starts writing the file, unless the path is empty or the file exists. A failure is only logged.
    static void add(const QString& path, const QByteArray& bytes);
};

}  // namespace kelo

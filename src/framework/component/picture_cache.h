#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace kelo {

/// The files in the private storage that keep downloaded and uploaded pictures, byte for byte and for good.
///
/// A file that is being written is read from the bytes it is written from, so that a picture shown again
/// at once, as in a box that grows as soon as its picture shows, is not fetched a second time.
class PictureCache {
public:
    /// Reads a file in background work; nothing when there is none.
    using Reader = std::function<std::optional<QByteArray>()>;

    static QString pathOfFileId(const QString& id);
    /// Of a storage key, with or without a query. Whatever the key holds, the file lies directly in the
    /// cache's folder. Empty for a key that cannot name a file.
    static QString pathOfKey(const QString& key);

    /// Whether the file exists or is being written.
    static bool has(const QString& path);
    /// Starts writing the file, unless the path is empty or the file exists. A failure is only logged.
    static void add(const QString& path, const QByteArray& bytes);
    /// Starts writing the file whether or not it exists: for one that proved damaged.
    static void replace(const QString& path, const QByteArray& bytes);
    /// For the file as it is now, or as it is being written.
    static Reader reader(const QString& path);
};

}  // namespace kelo

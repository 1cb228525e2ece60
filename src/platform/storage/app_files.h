#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

class Tasks;

/// The app's private data folder, and the files that are packaged with it.
///
/// Paths are relative, with "/" between their parts. One that would lead out of its folder names nothing: it
/// does not exist and cannot be written. The const operations may be called from background work.
class AppFiles {
public:
    /// The data folder is made when the first file is written.
    AppFiles(const QString& dataFolder, Tasks& tasks);

    const QString& dataFolder() const { return dataFolder_; }
    /// Makes the data folder now, and answers whether files can be written there.
    bool prepareDataFolder() const;

    bool exists(const QString& path) const;
    /// Nothing when there is no such file.
    std::optional<QByteArray> read(const QString& path) const;
    /// Replaces the file as a whole, or leaves it as it was and answers false. Missing folders are made.
    /// Only the owner may read what is written.
    bool write(const QString& path, const QByteArray& bytes) const;
    /// Answers whether the file is gone, also when there was none. Works on a full disk too.
    bool remove(const QString& path) const;
    /// `write` in the background; a failure is logged. `done` learns in a later turn whether it was written.
    void writeLater(const QString& path, const QByteArray& bytes,
                    std::function<void(bool written)> done = {});
    bool makeFolder(const QString& path) const;

    /// A packaged file, such as "images/tip.png".
    std::optional<QByteArray> readAsset(const QString& path) const;

private:
    QString dataFolder_;
    QString assetFolder_;
    Tasks& tasks_;
};

}  // namespace platform

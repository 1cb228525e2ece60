/*
 * Reads, writes and removes files by relative path inside a data folder, and only reads from the
 * assets folder beside the executable. Every such path first passes through pathInside, and a
 * refused one ends the call with false or nothing before any file is opened. Writes make the
 * missing parent folders, then replace the file in one step. The delayed write runs the same code
 * in the background and reports through a callback.
 */
#include "platform/storage/app_files.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/device/tasks.h"

namespace platform {
namespace {

constexpr QFile::Permissions kOwnerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kOwnerOnlyFolder = kOwnerOnlyFile | QFile::ExeOwner;

/// The absolute path; nothing when it is the folder itself or could lead out of it, also through a link.
std::optional<QString> pathInside(const QString& folder, const QString& path) {
    if (QDir::isAbsolutePath(path) || path.contains(QChar::Null)) return std::nullopt;
    QString inside = folder;
    for (const QString& part : QDir::fromNativeSeparators(path).split('/', Qt::SkipEmptyParts)) {
        inside += '/' + part;
        // Each step down is checked, not just the end: for a/b/c neither a, a/b nor a/b/c may be a
        // link. Parts that do not exist yet pass, so new files can be written.
        if (part == "." || part == ".." || QFileInfo(inside).isSymLink()) return std::nullopt;
    }
    if (inside == folder) return std::nullopt;
    return inside;
}

// An empty file gives an empty array, which differs from nothing.
std::optional<QByteArray> readInside(const QString& folder, const QString& path) {
    const auto inside = pathInside(folder, path);
    if (!inside) return std::nullopt;
    QFile file(*inside);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// Climbs to the nearest existing ancestor, then makes the folders on the way back: if /d exists,
// /d/a/b makes a, then b. An existing folder keeps its permissions.
bool makePrivateFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (info.exists()) return info.isDir();
    // Another thread may make it in the meantime.
    return makePrivateFolder(info.path()) &&
           (QDir().mkdir(folder, kOwnerOnlyFolder) || QDir(folder).exists());
}

bool writeInside(const QString& folder, const QString& path, const QByteArray& bytes) {
    const auto inside = pathInside(folder, path);
    if (!inside || !makePrivateFolder(QFileInfo(*inside).path())) return false;
    // The bytes go to a temporary file that replaces the old one only on commit, so a failed step
    // leaves the old content.
    QSaveFile file(*inside);
    // A commit does not notice when the buffered bytes fail to reach the disk, so they are flushed first.
    return file.open(QIODevice::WriteOnly) && file.setPermissions(kOwnerOnlyFile) &&
           file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

}  // namespace

AppFiles::AppFiles(const QString& dataFolder, Tasks& tasks)
    : dataFolder_(QDir(dataFolder).absolutePath()),
      assetFolder_(QCoreApplication::applicationDirPath() + "/assets"),
      tasks_(tasks) {}

bool AppFiles::prepareDataFolder() const {
    return makePrivateFolder(dataFolder_) && QFileInfo(dataFolder_).isWritable();
}

bool AppFiles::exists(const QString& path) const {
    const auto inside = pathInside(dataFolder_, path);
    return inside && QFileInfo::exists(*inside);
}

std::optional<QByteArray> AppFiles::read(const QString& path) const {
    return readInside(dataFolder_, path);
}

bool AppFiles::write(const QString& path, const QByteArray& bytes) const {
    return writeInside(dataFolder_, path, bytes);
}

bool AppFiles::remove(const QString& path) const {
    const auto inside = pathInside(dataFolder_, path);
    if (!inside) return false;
    const QFileInfo info(*inside);
    // A missing file counts as removed; a folder is refused.
    return !info.exists() || (info.isFile() && QFile::remove(*inside));
}

void AppFiles::writeLater(const QString& path, const QByteArray& bytes,
                          std::function<void(bool written)> done) {
    // The task holds copies and not this object, so the write does not depend on its lifetime.
    tasks_.runInBackground([folder = dataFolder_, path, bytes] { return writeInside(folder, path, bytes); },
                           [path, done = std::move(done)](bool written) {
                               if (!written) qWarning() << "Could not write" << path;
                               if (done) done(written);
                           });
}

bool AppFiles::makeFolder(const QString& path) const {
    const auto inside = pathInside(dataFolder_, path);
    return inside && makePrivateFolder(*inside);
}

std::optional<QByteArray> AppFiles::readAsset(const QString& path) const {
    return readInside(assetFolder_, path);
}

}  // namespace platform

#include "framework/component/picture_cache.h"

#include <QRegularExpression>
#include <map>

#include "framework/app_state.h"
#include "platform/device/host.h"
#include "platform/storage/app_files.h"

namespace kelo {
namespace {

/// The bytes of the files that are being written, until their writes end.
struct Writes {
    std::map<QString, QByteArray> byPath;
};

}  // namespace

QString PictureCache::pathOfFileId(const QString& id) {
    return "java/" + id;
}

QString PictureCache::pathOfKey(const QString& key) {
    static const QRegularExpression separators(R"([/\\]+)");
    QString name = key;
    if (const qsizetype query = name.indexOf('?'); query >= 0) name[query] = '_';
    name.replace(separators, "_");
    if (name.isEmpty() || name == "." || name == "..") return {};
    return "qiniu/" + name;
}

bool PictureCache::has(const QString& path) {
    return appState<Writes>().byPath.contains(path) || platform::Host::current().files().exists(path);
}

void PictureCache::add(const QString& path, const QByteArray& bytes) {
    if (!path.isEmpty() && !has(path)) replace(path, bytes);
}

void PictureCache::replace(const QString& path, const QByteArray& bytes) {
    appState<Writes>().byPath.insert_or_assign(path, bytes);
    // A write that fails, as on a full disk, leaves no file, and the picture is fetched again when needed.
    platform::Host::current().files().writeLater(path, bytes, [path, bytes](bool /*written*/) {
        auto& running = appState<Writes>().byPath;
        // Unless a later write of the same file runs.
        if (const auto found = running.find(path);
            found != running.end() && found->second.isSharedWith(bytes))
            running.erase(found);
    });
}

PictureCache::Reader PictureCache::reader(const QString& path) {
    const auto& running = appState<Writes>().byPath;
    if (const auto found = running.find(path); found != running.end())
        return [bytes = found->second] { return std::optional(bytes); };
    return [&files = platform::Host::current().files(), path] { return files.read(path); };
}

}  // namespace kelo

#include "framework/component/picture_cache.h"

#include <QRegularExpression>

#include "platform/device/host.h"
#include "platform/storage/app_files.h"

namespace kelo {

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
    return platform::Host::current().files().exists(path);
}

void PictureCache::add(const QString& path, const QByteArray& bytes) {
    if (!path.isEmpty() && !has(path)) platform::Host::current().files().writeLater(path, bytes);
}

}  // namespace kelo

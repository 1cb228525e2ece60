#include "server/files/demo_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include "platform/value/json.h"

namespace standin::demo {
namespace {

constexpr QLatin1String kKeyPrefix("demo-");

/// Stored records hold the positions in this list as file ids: add names at the end.
const QStringList& names() {
    static const QStringList all = QString(R"(
        task-blocks task-ball task-picturebook task-drum task-peekaboo task-sorting task-painting task-animals
        task-counting task-dressing task-bubbles task-planting task-puzzle task-dance
        photo-park photo-meal photo-bath photo-sleep photo-blocks photo-reading photo-painting photo-beach
        photo-zoo photo-birthday photo-slide photo-ball photo-medicine photo-thermometer
        event-crawling event-storytime event-picnic event-music
        baby-1 baby-2 baby-3 baby-4 baby-5 baby-6 baby-7 baby-8 parent-1 parent-2
        teacher-1 teacher-2 teacher-3 org-1 org-2 guide-wide guide-narrow clip.mp4)")
                                       .simplified()
                                       .split(' ');
    return all;
}

QByteArray readPackaged(const QString& fileName) {
    QFile file(QCoreApplication::applicationDirPath() + "/demo/" + fileName);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QString pictureKey(const QString& name) {
    return kKeyPrefix + nameOfId(fileId(name));
}

int fileId(const QString& name) {
    const qsizetype index = names().indexOf(name);
    if (index < 0) throw Error("no demo file is named " + name);
    return static_cast<int>(index) + 1;
}

QString nameOfKey(const QString& key) {
    const QString name = key.mid(kKeyPrefix.size());
    return key.startsWith(kKeyPrefix) && names().contains(name) ? name : QString();
}

QString nameOfId(int id) {
    return names().value(qsizetype{id} - 1);
}

QByteArray readFile(const QString& name) {
    if (!names().contains(name)) return {};
    return readPackaged(name.contains('.') ? name : name + ".png");
}

Array readTable(const QString& name) {
    const auto table = platform::json::parse(QString::fromUtf8(readPackaged(name + ".json")));
    if (!table) throw Error("cannot read the demo table " + name);
    return table->toArray();
}

}  // namespace standin::demo
